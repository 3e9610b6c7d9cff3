// The modern-syntax compiler as k316js calls it, in a heap of its own: the prelude, this file,
// then the compiler bundle (the global buble).
//
// k316jsCompile(source) gives {code, lines} or {line, column, message}:
// code  the script in ES5, which the engine runs;
// lines the script's line of each line of code (lines[0] for line 1), since the compiler
//       writes some constructs over several lines (classes, destructuring);
// line, column, message  the first thing in the script that cannot be compiled, 1-based.
var WeakMap = function WeakMap() {
    // The compiler keeps a cache keyed by its parser classes; a Map serves, as this heap lives
    // only for one compilation.
    return new Map();
};

var k316jsCompile = (function () {
    'use strict';

    var base64 = 'ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/';

    // The script's line of each generated line, from the source map's mappings: a line that
    // starts with the compiler's own text (no segment) belongs to the line before it.
    function scriptLines(mappings) {
        var lines = [];
        var sourceLine = 0;
        var current = 0;
        var groups = mappings.split(';');
        for (var g = 0; g < groups.length; g++) {
            var segments = groups[g] === '' ? [] : groups[g].split(',');
            var first = -1;
            for (var s = 0; s < segments.length; s++) {
                var fields = [];
                var value = 0;
                var shift = 0;
                for (var c = 0; c < segments[s].length; c++) {
                    var digit = base64.indexOf(segments[s].charAt(c));
                    value += (digit & 31) << shift;
                    if (digit & 32) {
                        shift += 5;
                    } else {
                        fields.push(value & 1 ? -(value >>> 1) : value >>> 1);
                        value = 0;
                        shift = 0;
                    }
                }
                if (fields.length >= 4) {
                    sourceLine += fields[2];
                    if (first < 0) {
                        first = sourceLine;
                    }
                }
            }
            if (first >= 0) {
                current = first + 1;
            }
            lines.push(current === 0 ? 1 : current);
        }
        return lines;
    }

    function notSupported(what) {
        return what + (/s$/.test(what) ? ' are' : ' is') + ' not supported';
    }

    // The compiler's words made plain: what is not supported names itself, and a hint meant
    // for the compiler's own users (its options) is left out.
    function plain(message) {
        var text = message.replace(/ \(\d+:\d+\)$/, '');
        var unsupported = /^Transforming (.+?) is not (?:fully )?(?:implemented|supported)/.exec(text);
        if (unsupported) {
            return notSupported(unsupported[1]);
        }
        var missing = /^(.+?) (?:are|is) not supported\. Use `transforms/.exec(text);
        if (missing) {
            return notSupported(missing[1]);
        }
        var readOnly = /^(.+) is read-only$/.exec(text);
        if (readOnly) {
            return readOnly[1] + ' is a const: it cannot be assigned';
        }
        return text.charAt(0).toLowerCase() + text.slice(1);
    }

    // What stands at the error: "unexpected ')'" says more than "Unexpected token".
    function unexpected(source, at) {
        if (at >= source.length) {
            return 'the script ends too early';
        }
        var token = /^(?:[A-Za-z_$][\w$]*|\d[\w.]*|\S)/.exec(source.slice(at));
        return "unexpected '" + token[0] + "'";
    }

    return function (source) {
        var result;
        try {
            result = buble.transform(source, {
                transforms: {dangerousForOf: true},
                objectAssign: 'Object.assign',
                source: 'script'
            });
        } catch (e) {
            if (!e || !e.loc) {
                throw e;
            }
            var message = e.message === 'Unexpected token (' + e.loc.line + ':' + e.loc.column + ')'
                ? unexpected(source, e.pos)
                : plain(e.message);
            return {line: e.loc.line, column: e.loc.column + 1, message: message};
        }
        return {code: result.code, lines: scriptLines(result.map.mappings)};
    };
})();
