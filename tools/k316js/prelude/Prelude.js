// The standard library that scripts written from today's tutorials reach for and that the
// engine lacks: Map and Set, console, and the String, Array and Object functions of the years
// after ES5.1. Each follows the standard's steps for the cases a script meets; what the engine
// has already (String includes/startsWith/endsWith/repeat, Object.assign, Number.isFinite and
// isInteger) is left to it. Everything added is a non-enumerable property, as the built-ins
// are, so that for-in over an array or object sees none of it.
(function(global) {
'use strict';

function define(object, name, value) {
    if (!Object.prototype.hasOwnProperty.call(object, name)) {
        Object.defineProperty(object, name, {value: value, writable: true, configurable: true});
    }
}

function toInteger(value) {
    var n = Number(value);
    if (n !== n) {
        return 0;
    }
    return n < 0 ? Math.ceil(n) : Math.floor(n);
}

// A relative index (negative counts from the end) clamped to 0..length.
function clampIndex(value, length) {
    var n = toInteger(value);
    return n < 0 ? Math.max(length + n, 0) : Math.min(n, length);
}

function hidden(object, name, value) { Object.defineProperty(object, name, {value: value}); }

function sameValueZero(a, b) { return a === b || (a !== a && b !== b); }

function toObject(value, what) {
    if (value === null || value === undefined) {
        throw new TypeError(what + ' called on ' + String(value));
    }
    return Object(value);
}

function callable(f, what) {
    if (typeof f !== 'function') {
        throw new TypeError(what + ': ' + String(f) + ' is not a function');
    }
    return f;
}

// The values of anything a script iterates: an object with Symbol.iterator (a Map, a Set,
// their iterators), else an array-like (an array, a string, the library's lists).
function valuesOf(items) {
    var result = [];
    if (items === null || items === undefined) {
        throw new TypeError(String(items) + ' is not iterable');
    }
    var iteratorOf = Object(items)[Symbol.iterator];
    if (typeof iteratorOf === 'function' && !Array.isArray(items) && typeof items !== 'string') {
        var iterator = iteratorOf.call(items);
        for (var step = iterator.next(); !step.done; step = iterator.next()) {
            result.push(step.value);
        }
        return result;
    }
    var list = Object(items);
    var length = toInteger(list.length);
    for (var i = 0; i < length; i++) {
        result.push(list[i]);
    }
    return result;
}

// What a compiled for-of walks: arrays, strings and other array-likes (the library's lists)
// as they are, so that entries pushed during the loop are visited; a Map, a Set or an
// iterator as the array of its values. Anything else is refused rather than walked as
// nothing; what names the construct for the message.
function iterated(items, what) {
    if (items !== null && items !== undefined) {
        var o = Object(items);
        if (typeof o[Symbol.iterator] === 'function' && !Array.isArray(o) &&
            typeof items !== 'string') {
            return valuesOf(items);
        }
        if (typeof o.length === 'number') {
            return o;
        }
    }
    throw new TypeError(what + ': ' + String(items) + ' is not iterable');
}

hidden(global, '$k316jsForOf', function(items) { return iterated(items, 'for...of'); });

// What a compiled spread (...items) spreads: the same values, as an array.
hidden(global, '$k316jsSpread', function(items) {
    var values = iterated(items, 'spread');
    return Array.isArray(values) ? values : Array.prototype.slice.call(values);
});

// ----- Map and Set: insertion order, any key (SameValueZero: NaN finds NaN, -0 is 0).
// Entries form a list in insertion order; a deleted entry keeps its link onwards, so an
// iterator standing on it goes on with the entries after it. Keys are found through an index:
// a primitive by its type and text, an object by a number it is given under a symbol of the
// prelude's own the first time it is a key (non-enumerable: for-in, Object.keys and JSON do not
// show it). An object that takes no new property (frozen, sealed) and a symbol are found by a
// walk of such entries.

var keyTag = Symbol('key of Map and Set');
var lastTag = 0;

// The index's key of key, or null for one found by the walk; make: tag an object not yet tagged.
function indexKey(key, make) {
    var type = typeof key;
    if (type === 'object' ? key === null : type !== 'function') {
        return type === 'symbol' ? null : type + ':' + (key === 0 ? '0' : String(key));
    }
    try {
        var tag = Object.getOwnPropertyDescriptor(key, keyTag);
        if (tag !== undefined) {
            return 'object:' + tag.value;
        }
        if (make && Object.isExtensible(key)) {
            Object.defineProperty(key, keyTag, {value: ++lastTag});
            return 'object:' + lastTag;
        }
    } catch (e) {
        // A Proxy that refuses the question or the property: found by the walk.
    }
    return null;
}

function Table() {
    this.head = {next: null, prev: null, deleted: true};
    this.tail = this.head;
    this.index = Object.create(null);
    this.objects = [];
    this.size = 0;
}

Table.prototype.find = function(key) {
    var p = indexKey(key, false);
    if (p !== null) {
        return this.index[p];
    }
    for (var i = 0; i < this.objects.length; i++) {
        if (this.objects[i].key === key) {
            return this.objects[i];
        }
    }
    return undefined;
};

Table.prototype.add = function(key, value) {
    var entry =
        {key: key === 0 ? 0 : key, value: value, next: null, prev: this.tail, deleted: false};
    this.tail.next = entry;
    this.tail = entry;
    var p = indexKey(key, true);
    if (p !== null) {
        this.index[p] = entry;
    } else {
        this.objects.push(entry);
    }
    this.size++;
};

Table.prototype.remove = function(entry) {
    var p = indexKey(entry.key, false);
    if (p !== null) {
        delete this.index[p];
    } else {
        this.objects.splice(this.objects.indexOf(entry), 1);
    }
    entry.deleted = true;
    entry.prev.next = entry.next;
    if (entry.next !== null) {
        entry.next.prev = entry.prev;
    } else {
        this.tail = entry.prev;
    }
    this.size--;
};

Table.prototype.clear = function() {
    for (var e = this.head.next; e !== null; e = e.next) {
        e.deleted = true;
    }
    this.head.next = null;
    this.tail = this.head;
    this.index = Object.create(null);
    this.objects = [];
    this.size = 0;
};

function tableOf(object, kind) {
    if (object === null || typeof object !== 'object' || !(object._table instanceof Table) ||
        object._kind !== kind) {
        throw new TypeError(kind + ' method called on ' + String(object));
    }
    return object._table;
}

function TableIterator(table, pick) {
    this._at = table.head;
    this._pick = pick;
}

TableIterator.prototype.next = function() {
    var e = this._at;
    if (e === null) {
        return {value: undefined, done: true};
    }
    e = e.next;
    while (e !== null && e.deleted) {
        e = e.next;
    }
    this._at = e;
    return e === null ? {value: undefined, done: true} : {value: this._pick(e), done: false};
};

TableIterator.prototype[Symbol.iterator] = function() {
    return this;
};

function pickKey(e) { return e.key; }
function pickValue(e) { return e.value; }
function pickEntry(e) { return [e.key, e.value]; }

function defineTable(name, construct, methods) {
    function Collection(items) {
        if (!(this instanceof Collection)) {
            throw new TypeError(name + ' must be called with new');
        }
        hidden(this, '_table', new Table());
        hidden(this, '_kind', name);
        if (items !== undefined && items !== null) {
            var list = valuesOf(items);
            for (var i = 0; i < list.length; i++) {
                construct(this, list[i]);
            }
        }
    }
    Object.defineProperty(
        Collection.prototype, 'size',
        {get: function() { return tableOf(this, name).size; }, configurable: true});
    methods.has = function(key) { return tableOf(this, name).find(key) !== undefined; };
    methods['delete'] = function(key) {
        var table = tableOf(this, name);
        var entry = table.find(key);
        if (entry === undefined) {
            return false;
        }
        table.remove(entry);
        return true;
    };
    methods.clear = function() { tableOf(this, name).clear(); };
    methods.forEach = function(f, thisArg) {
        var table = tableOf(this, name);
        callable(f, name + '.prototype.forEach');
        var it = new TableIterator(table, function(e) { return e; });
        for (var step = it.next(); !step.done; step = it.next()) {
            f.call(thisArg, step.value.value, step.value.key, this);
        }
    };
    methods.entries = function() { return new TableIterator(tableOf(this, name), pickEntry); };
    methods.keys = function() { return new TableIterator(tableOf(this, name), pickKey); };
    methods.values = function() { return new TableIterator(tableOf(this, name), pickValue); };
    methods.toString = function() { return '[object ' + name + ']'; };
    for (var m in methods) {
        define(Collection.prototype, m, methods[m]);
    }
    define(
        Collection.prototype, Symbol.iterator, name === 'Map' ? methods.entries : methods.values);
    Object.defineProperty(Collection, 'name', {value: name});
    return Collection;
}

function pair(item) {
    if (item === null || typeof item !== 'object') {
        throw new TypeError('Map: an entry must be a [key, value] pair, not ' + String(item));
    }
    return item;
}

define(global, 'Map', defineTable('Map', function(map, item) {
           pair(item);
           map.set(item[0], item[1]);
       }, {
           get: function(key) {
               var entry = tableOf(this, 'Map').find(key);
               return entry === undefined ? undefined : entry.value;
           },
           set: function(key, value) {
               var table = tableOf(this, 'Map');
               var entry = table.find(key);
               if (entry === undefined) {
                   table.add(key, value);
               } else {
                   entry.value = value;
               }
               return this;
           }
       }));

define(global, 'Set', defineTable('Set', function(set, item) { set.add(item); }, {
           add: function(value) {
               var table = tableOf(this, 'Set');
               if (table.find(value) === undefined) {
                   table.add(value, value);
               }
               return this;
           }
       }));

// ----- String

function pad(text, length, filler, atStart) {
    var target = toInteger(length);
    var fill = filler === undefined ? ' ' : String(filler);
    if (target <= text.length || fill === '') {
        return text;
    }
    var needed = target - text.length;
    var padding = fill.repeat(Math.ceil(needed / fill.length)).slice(0, needed);
    return atStart ? padding + text : text + padding;
}


define(String.prototype, 'padStart', function padStart(length, filler) {
    return pad(String(toObject(this, 'String.prototype.padStart')), length, filler, true);
});
define(String.prototype, 'padEnd', function padEnd(length, filler) {
    return pad(String(toObject(this, 'String.prototype.padEnd')), length, filler, false);
});

// ----- Array

define(Array, 'from', function from(items, mapFn, thisArg) {
    if (mapFn !== undefined) {
        callable(mapFn, 'Array.from');
    }
    var values = valuesOf(items);
    if (mapFn !== undefined) {
        for (var i = 0; i < values.length; i++) {
            values[i] = mapFn.call(thisArg, values[i], i);
        }
    }
    return values;
});
define(Array, 'of', function of () { return Array.prototype.slice.call(arguments); });

function search(list, predicate, thisArg, what) {
    var o = toObject(list, what);
    callable(predicate, what);
    var length = toInteger(o.length);
    for (var i = 0; i < length; i++) {
        if (predicate.call(thisArg, o[i], i, o)) {
            return i;
        }
    }
    return -1;
}

define(Array.prototype, 'find', function find(predicate, thisArg) {
    var i = search(this, predicate, thisArg, 'Array.prototype.find');
    return i < 0 ? undefined : this[i];
});
define(
    Array.prototype, 'findIndex',
    function findIndex(
        predicate,
        thisArg) { return search(this, predicate, thisArg, 'Array.prototype.findIndex'); });
define(Array.prototype, 'includes', function includes(value, fromIndex) {
    var o = toObject(this, 'Array.prototype.includes');
    var length = toInteger(o.length);
    for (var i = clampIndex(fromIndex, length); i < length; i++) {
        if (sameValueZero(o[i], value)) {
            return true;
        }
    }
    return false;
});
define(Array.prototype, 'fill', function fill(value, start, end) {
    var o = toObject(this, 'Array.prototype.fill');
    var length = toInteger(o.length);
    var last = end === undefined ? length : clampIndex(end, length);
    for (var i = clampIndex(start, length); i < last; i++) {
        o[i] = value;
    }
    return o;
});

// ----- Object

define(Object, 'entries', function entries(object) {
    var o = toObject(object, 'Object.entries');
    return Object.keys(o).map(function(key) { return [key, o[key]]; });
});
define(Object, 'values', function values(object) {
    var o = toObject(object, 'Object.values');
    return Object.keys(o).map(function(key) { return o[key]; });
});
})(this);
