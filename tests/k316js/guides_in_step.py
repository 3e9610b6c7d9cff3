#!/usr/bin/env python3
"""The script guide and the cookbook, in English and in Japanese, name the same operations,
every recipe of examples/scripts/cookbook is linked from both cookbooks, and every link to a
file of the repository leads to one, and to a heading of it that is there. Given k316js, also
that the script guide names every operation that k316js gives a script, and every kind code.

    guides_in_step.py ROOT [K316JS [EMULATOR...]]
"""
import pathlib
import re
import subprocess
import sys
import tempfile

root = pathlib.Path(sys.argv[1])
docs = root / 'docs'
PAIRS = [(docs / 'scripts.md', docs / 'ja' / 'scripts.md'),
         (docs / 'cookbook.md', docs / 'ja' / 'cookbook.md')]

# Code blocks and code spans, which may run over a line break.
CODE = re.compile(r'```.*?```|`[^`]+`', re.S)
CODE_BLOCK = re.compile(r'```.*?```', re.S)
# A name of the script's API as code shows it: after jg., DazIvuve., k316., MyFunc. or
# TTransform., before a call's bracket, an S_ or A_ operation, a kind code.
NAMES = [re.compile(r'\b(?:jg|DazIvuve|k316|MyFunc|TTransform|console)\.([A-Za-z_]\w*)'),
         re.compile(r'\b([A-Za-z_]\w*)\('),
         re.compile(r'\b([SA]_\w+|k[A-Z]\w*)\b')]
LINK = re.compile(r'\]\(([^)#\s]+)(?:#[^)]*)?\)')
ANCHOR = re.compile(r'\]\(([^)#\s]*)#([^)\s]+)\)')


def anchors(doc):
    """The anchors of a Markdown file's headings, as the repository's web pages make them."""
    text = CODE_BLOCK.sub('', doc.read_text(encoding='utf-8'))
    return {re.sub(r'[^\w\- ]', '', h.strip().lower()).replace(' ', '-')
            for h in re.findall(r'^#+ (.*)$', text, re.M)}


def names(text):
    found = set()
    for code in CODE.findall(text):
        for pattern in NAMES:
            found.update(pattern.findall(code))
    return found


failures = []
for english, japanese in PAIRS:
    en, ja = english.read_text(encoding='utf-8'), japanese.read_text(encoding='utf-8')
    for missing, there, absent in ((names(en) - names(ja), english, japanese),
                                   (names(ja) - names(en), japanese, english)):
        if missing:
            failures.append('%s names %s, %s does not' % (
                there.relative_to(root), ', '.join(sorted(missing)), absent.relative_to(root)))
# The README leads script writers to the guides.
for doc in [root / 'README.md'] + [doc for pair in PAIRS for doc in pair]:
    text = doc.read_text(encoding='utf-8')
    for target in LINK.findall(text):
        if '://' not in target and not (doc.parent / target).exists():
            failures.append('%s links to %s, which is not there' % (doc.relative_to(root), target))
    for target, anchor in ANCHOR.findall(text):
        linked = doc.parent / target if target else doc
        if linked.suffix == '.md' and linked.exists() and anchor not in anchors(linked):
            failures.append('%s links to %s#%s, which has no such heading' % (
                doc.relative_to(root), target, anchor))

for recipe in sorted((root / 'examples' / 'scripts' / 'cookbook').glob('*.js')):
    for cookbook in PAIRS[1]:
        targets = {(cookbook.parent / t).resolve()
                   for t in LINK.findall(cookbook.read_text(encoding='utf-8'))}
        if recipe.resolve() not in targets:
            failures.append('%s does not link to the recipe %s' % (
                cookbook.relative_to(root), recipe.relative_to(root)))

# What a script has: the functions of jg, DazIvuve, TTransform and its values, MyFunc and k316,
# and DazIvuve's kind codes, one "owner name" a line.
LIST_BINDINGS = r"""
var t = DazIvuve.TTransform.Translate(0, 0);
var owners = {jg: jg, DazIvuve: DazIvuve, TTransform: DazIvuve.TTransform,
              'TTransform value': Object.getPrototypeOf(t), MyFunc: MyFunc, k316: k316};
Object.keys(owners).forEach(function (owner) {
    Object.getOwnPropertyNames(owners[owner]).forEach(function (name) {
        var kind = typeof owners[owner][name];
        if (kind === 'function' || (owner === 'DazIvuve' && kind === 'number')) {
            print(owner + ': ' + name);
        }
    });
});
jg.StopDazIvuve();
"""

if len(sys.argv) > 2:
    with tempfile.TemporaryDirectory() as work:
        work = pathlib.Path(work)
        (work / 'JWC_TEMP.TXT').write_bytes((root / 'examples/data/drawing.txt').read_bytes())
        (work / 'bindings.js').write_text(LIST_BINDINGS, encoding='utf-8')
        run = subprocess.run(sys.argv[3:] + [sys.argv[2], '--file', 'JWC_TEMP.TXT', 'bindings.js'],
                             cwd=work, capture_output=True, timeout=120)
    listed = run.stdout.decode('utf-8').split()
    if run.returncode != 0 or len(listed) < 100:
        failures.append('k316js did not list its bindings: %r' % run.stderr)
    guide = docs / 'scripts.md'
    named = {word for code in CODE.findall(guide.read_text(encoding='utf-8'))
             for word in re.findall(r'\w+', code)}
    for line in run.stdout.decode('utf-8').splitlines():
        owner, name = line.split(': ')
        if name not in named:
            failures.append('%s does not name %s of %s' % (guide.relative_to(root), name, owner))

for failure in failures:
    print(failure)
sys.exit(1 if failures else 0)
