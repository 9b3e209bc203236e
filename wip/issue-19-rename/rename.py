#!/usr/bin/env python3
# One-off tool: renames classes, files and members across the Provisio tree and
# puts the code into one namespace. Run by apply.sh at the top of a clean checkout;
# each step is a function below, and each step refuses to go on when it finds a
# name it has no explicit entry for, or a new name that would meet an old one.
import os
import re
import subprocess
import sys
from collections import defaultdict

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
from mapping import (CLASSES, COMPONENTS, CODE_ONLY, PER_FILE, FILE_PATHS, STRING_LITERALS,  # noqa: E402
                     MEMBERS, MEMBER_COLLISIONS_REVIEWED, IDENT_COLLISIONS_REVIEWED,
                     NO_NAMESPACE_FILES)

CPP_EXT = ('.h', '.cpp', '.hpp', '.cc')
CODE_DIRS = ('src/', 'tests/', 'bench/', 'tools/', 'fuzz/', 'resources/artwork/')
# Text files whose words name classes and files: docs, build files, scripts.
TEXT_SKIP_PREFIX = ('tests/data/', 'fuzz/corpus/', 'wip/', 'docs/screenshots/',
                    'resources/icons/', 'resources/images/', 'resources/setup/', 'examples/')
TEXT_SKIP = {'LICENSE', 'packaging/changelog', 'packaging/copyright', '.gitattributes',
             '.gitignore'}
BINARY_EXT = ('.png', '.pvo', '.pvm', '.svg', '.qm', '.pdf', '.jpg', '.csv', '.txt', '.dict')


def git(*args):
    return subprocess.run(['git', *args], check=True, capture_output=True, text=True).stdout


def tracked():
    return [p for p in git('ls-files', '-z').split('\0') if p and os.path.isfile(p)]


def is_code(p):
    return p.endswith(CPP_EXT) and p.startswith(CODE_DIRS)


def is_text(p):
    if is_code(p) or p in TEXT_SKIP or p.startswith(TEXT_SKIP_PREFIX):
        return False
    if p.endswith(BINARY_EXT):
        return False
    try:
        with open(p, encoding='utf-8') as f:
            f.read()
    except UnicodeDecodeError:
        return False
    return True


def read(p):
    with open(p, encoding='utf-8', newline='') as f:
        return f.read()


def write(p, text):
    with open(p, 'w', encoding='utf-8', newline='') as f:
        f.write(text)


# ---------------------------------------------------------------------------
# A small C++ lexer: enough to tell code from comments, string and character
# literals, and #include lines. Tokens are (kind, text); joined they give back
# the file byte for byte.
IDENT = re.compile(r'[A-Za-z_][A-Za-z0-9_]*')
NUMBER = re.compile(r"\.?[0-9](?:[eEpP][+-]|[0-9A-Za-z_.']|'[0-9A-Za-z])*")
INCLUDE = re.compile(r'#[ \t]*include[ \t]*(?:"[^"\n]*"|<[^>\n]*>)')
STRING_PREFIX = re.compile(r'(?:u8|u|U|L)?R?"')


def lex(text):
    out = []
    i, n = 0, len(text)
    line_start = True
    code_start = 0

    def flush(upto):
        if upto > code_start:
            out.append(('code', text[code_start:upto]))

    while i < n:
        c = text[i]
        if line_start and c in ' \t':
            i += 1
            continue
        if line_start and c == '#':
            m = INCLUDE.match(text, i)
            if m:
                flush(i)
                out.append(('include', m.group(0)))
                i = m.end()
                code_start = i
                line_start = False
                continue
        line_start = False
        if c == '\n':
            line_start = True
            i += 1
            continue
        if text.startswith('//', i):
            j = text.find('\n', i)
            j = n if j < 0 else j
            flush(i)
            out.append(('comment', text[i:j]))
            i = code_start = j
            continue
        if text.startswith('/*', i):
            j = text.find('*/', i + 2)
            j = n if j < 0 else j + 2
            flush(i)
            out.append(('comment', text[i:j]))
            i = code_start = j
            continue
        m = STRING_PREFIX.match(text, i)
        if m and (c == '"' or not (i > 0 and (text[i - 1].isalnum() or text[i - 1] == '_'))):
            prefix = m.group(0)
            if prefix.endswith('R"'):
                k = text.find('(', m.end())
                delim = text[m.end():k]
                j = text.find(')' + delim + '"', k)
                j = j + len(delim) + 2
            else:
                j = m.end()
                while text[j] != '"':
                    j += 2 if text[j] == '\\' else 1
                j += 1
            flush(i)
            out.append(('string', text[i:j]))
            i = code_start = j
            continue
        if c == "'":
            j = i + 1
            while text[j] != "'":
                j += 2 if text[j] == '\\' else 1
            j += 1
            flush(i)
            out.append(('char', text[i:j]))
            i = code_start = j
            continue
        if c.isdigit() or (c == '.' and i + 1 < n and text[i + 1].isdigit()):
            m = NUMBER.match(text, i)
            flush(i)
            out.append(('number', m.group(0)))
            i = code_start = m.end()
            continue
        if c.isalpha() or c == '_':
            m = IDENT.match(text, i)
            flush(i)
            out.append(('ident', m.group(0)))
            i = code_start = m.end()
            continue
        i += 1
    flush(n)
    assert ''.join(t for _, t in out) == text
    return out


def idents_of(text):
    return [t for k, t in lex(text) if k == 'ident']


# ---------------------------------------------------------------------------
# Names.
def component_regex(old):
    # A CamelCase word inside an identifier: at its start or after a lower-case
    # letter, digit or underscore, and followed by its end, an upper-case letter,
    # a digit or an underscore.
    before = r'(?:(?<=^)|(?<=[a-z0-9_]))' if old[0].isupper() else r'(?:(?<=^)|(?<=_))'
    return re.compile(before + re.escape(old) + r'(?=$|[A-Z0-9_])')


class Renamer:
    def __init__(self, whole, components):
        self.whole = dict(whole)
        comps = sorted(components.items(), key=lambda kv: -len(kv[0]))
        self.components = [(component_regex(o), n) for o, n in comps]
        self.cache = {}

    def __call__(self, name):
        r = self.cache.get(name)
        if r is None:
            r = self.whole.get(name)
            if r is None:
                r = name
                # One pass per component; a component never sees another's output.
                spans = []
                for rx, new in self.components:
                    for m in rx.finditer(name):
                        if not any(s < m.end() and m.start() < e for s, e, _ in spans):
                            spans.append((m.start(), m.end(), new))
                for s, e, new in sorted(spans, reverse=True):
                    r = r[:s] + new + r[e:]
            self.cache[name] = r
        return r


WORD = re.compile(r'[A-Za-z_][A-Za-z0-9_]*')


ARTICLE = re.compile(r'\b([Aa]n?)( +)([A-Za-z_][A-Za-z0-9_]*)')


def rename_words(text, renamer):
    # "an IPvoView" becomes "a DocumentView", "a CAisle" "an Aisle".
    def article(m):
        old, new = m.group(3), renamer(m.group(3))
        if new == old:
            return m.group(0)
        a = 'an' if new[0] in 'AEIOU' else 'a'
        if m.group(1)[0] == 'A':
            a = a.capitalize()
        return a + m.group(2) + old
    text = ARTICLE.sub(article, text)
    return WORD.sub(lambda m: renamer(m.group(0)), text)


def rename_path_text(text):
    for old, new in sorted(FILE_PATHS.items(), key=lambda kv: -len(kv[0])):
        # The path as written from the top, from src/ or tests/, and inside an include.
        text = re.sub(r'(?<![\w/])' + re.escape(old) + r'(?![\w])', new, text)
        short_old = old.split('/', 1)[1]
        short_new = new.split('/', 1)[1]
        text = re.sub(r'(?<![\w/])' + re.escape(short_old) + r'(?![\w])', short_new, text)
    return text


# ---------------------------------------------------------------------------
def defined_classes(files):
    names = set()
    # A definition: the name followed by a base clause, the body or the line's end
    # ("struct stat st;" declares a variable of a system type).
    rx = re.compile(r'^\s*(?:class|struct|enum class|enum)\s+([A-Za-z_]\w*)(?:\s+final)?'
                    r'(?=\s*[:{]|[ \t]*$)', re.M)
    alias = re.compile(r'^\s*using\s+([A-Za-z_]\w*)\s*=', re.M)
    for p in files:
        names.update(rx.findall(read(p)))
        names.update(alias.findall(read(p)))
    return names


def step_classes():
    files = tracked()
    code = [p for p in files if is_code(p)]
    # Every class named in MFC style must have an explicit entry.
    prefixed = {c for c in defined_classes(code)
                if re.match(r'^[CI][A-Z][a-z]', c)}
    renamer = Renamer(CLASSES, COMPONENTS)
    code_renamer = Renamer({**CLASSES, **CODE_ONLY}, COMPONENTS)
    missing = sorted(c for c in prefixed if re.match(r'^[CI][A-Z][a-z]', renamer(c)))
    if missing:
        sys.exit('classes without an entry in mapping.CLASSES: ' + ' '.join(missing))
    file_renamers = {p: Renamer({**CLASSES, **CODE_ONLY, **m}, COMPONENTS)
                     for p, m in PER_FILE.items()}

    def renamer_for(path):
        return file_renamers.get(path, code_renamer)

    # New identifiers must not meet names that stay: a new class name that is
    # already a function's name, say.
    staying = set()
    produced = defaultdict(set)
    for p in code:
        r = renamer_for(p)
        for ident in set(idents_of(read(p))):
            new = r(ident)
            if new == ident:
                staying.add(ident)
            else:
                produced[new].add(ident)
    problems = []
    for new, olds in sorted(produced.items()):
        if len(olds) > 1:
            problems.append(f'{new}: from {" and ".join(sorted(olds))}')
        if new in staying and new not in IDENT_COLLISIONS_REVIEWED:
            problems.append(f'{new}: already a name in the tree (from {", ".join(sorted(olds))})')
    if problems:
        sys.exit('identifier collisions:\n  ' + '\n  '.join(problems))

    # Files: git mv, then the text of every file.
    moves = {}
    for p in files:
        if not is_code(p):
            continue
        if p in FILE_PATHS:
            new = FILE_PATHS[p]
        else:
            d, b = os.path.split(p)
            stem, ext = os.path.splitext(b)
            new = os.path.join(d, renamer(stem) + ext)
        if new != p:
            moves[p] = new
    targets = set(moves.values())
    clash = [t for t in targets if os.path.exists(t) and t not in moves]
    if clash or len(targets) != len(moves):
        sys.exit('file renames meet existing files: ' + ' '.join(sorted(clash)))
    path_map = dict(moves)

    strings_seen = defaultdict(list)
    new_texts = {}
    for p in files:
        if is_code(p):
            text = read(p)
            out = []
            per_file = PER_FILE.get(p)
            code_r = renamer_for(p)
            comment_r = (Renamer({**CLASSES, **{k: v.lstrip(':') for k, v in per_file.items()}}, COMPONENTS)
                         if per_file else renamer)
            for kind, tok in lex(text):
                if kind == 'ident':
                    tok = code_r(tok)
                elif kind == 'comment':
                    tok = rename_words(rename_paths(tok, path_map), comment_r)
                elif kind == 'include':
                    m = re.match(r'(#[ \t]*include[ \t]*")([^"]*)(")', tok)
                    if m:
                        tok = m.group(1) + include_target(p, m.group(2), path_map) + m.group(3)
                elif kind == 'string':
                    if tok in STRING_LITERALS:
                        tok = STRING_LITERALS[tok]
                    elif rename_words(tok, renamer) != tok:
                        strings_seen[tok].append(p)
                out.append(tok)
            new_text = ''.join(out)
        elif is_text(p):
            text = read(p)
            new_text = rename_words(rename_paths(text, path_map), renamer)
        else:
            continue
        if new_text != text:
            new_texts[p] = new_text
    if strings_seen:
        sys.exit('string literals that hold an old name, with no entry in '
                 'mapping.STRING_LITERALS (decide: keep as is, or give the new text):\n  '
                 + '\n  '.join(f'{s}  ({", ".join(sorted(set(ps)))})' for s, ps in strings_seen.items()))
    for old, new in sorted(moves.items()):
        git('mv', old, new)
    for p, text in new_texts.items():
        write(path_map.get(p, p), text)
    check_includes()
    with open(os.path.join(HERE, 'classes.log'), 'w') as f:
        for new, olds in sorted(produced.items()):
            f.write(f'{" ".join(sorted(olds))} -> {new}\n')
        for old, new in sorted(moves.items()):
            f.write(f'file {old} -> {new}\n')


def rename_paths(text, path_map):
    for old, new in sorted(path_map.items(), key=lambda kv: -len(kv[0])):
        if old == new:
            continue
        for o, n in ((old, new), (old.split('/', 1)[1], new.split('/', 1)[1])):
            text = re.sub(r'(?<![\w/.])' + re.escape(o) + r'(?![\w])', n, text)
    return text


def include_target(src, inc, path_map):
    # Includes are written from src/ (or tests/) or from the including file's folder.
    for base in ('src/', 'tests/', os.path.dirname(src) + '/'):
        full = os.path.normpath(base + inc)
        if full in path_map:
            new = path_map[full]
            return os.path.relpath(new, base.rstrip('/') or '.')
    return inc


def check_includes():
    bad = []
    files = set(tracked())
    for p in files:
        if not is_code(p):
            continue
        for inc in re.findall(r'^\s*#\s*include\s*"([^"]+)"', read(p), re.M):
            if inc.startswith(('${', '/')):
                continue
            if not any(os.path.normpath(b + inc) in files
                       for b in ('src/', 'tests/', os.path.dirname(p) + '/')):
                bad.append(f'{p}: {inc}')
    if bad:
        sys.exit('includes that name no file:\n  ' + '\n  '.join(bad))


# ---------------------------------------------------------------------------
# Members: m_<type prefix><Name> becomes m_<name>.
HUNGARIAN = re.compile(r'^m_(str|psz|sz|dt|dw|ul|n|b|p|d|f)([A-Z][A-Za-z0-9]*)$')


def camel(rest):
    # "ID" -> "id", "AisleID" -> "aisleId", "X1" -> "x1", "Name" -> "name"
    rest = re.sub(r'ID(?=$|[A-Z0-9])', 'Id', rest)
    m = re.match(r'^([A-Z]+)(?=[A-Z][a-z]|[0-9]|$)', rest)
    if m and len(m.group(1)) > 1:
        return m.group(1).lower() + rest[m.end():]
    return rest[0].lower() + rest[1:]


def member_map(existing):
    mapping = {}
    for ident in existing:
        if ident in MEMBERS:
            mapping[ident] = MEMBERS[ident]
            continue
        m = HUNGARIAN.match(ident)
        if m:
            mapping[ident] = 'm_' + camel(m.group(2))
    return {o: n for o, n in mapping.items() if o != n}


CLASS_HEAD = re.compile(r'\b(class|struct)\s+([A-Za-z_]\w*)\s*(?:final\s*)?(:[^{;()]*)?\{')
ALIAS = re.compile(r'\busing\s+([A-Za-z_]\w*)\s*=\s*([A-Za-z_][\w:]*)')


def base_names(clause):
    """The class names in a base clause, without access, templates or scopes."""
    depth, parts, cur = 0, [], ''
    for ch in clause:
        if ch == '<':
            depth += 1
        elif ch == '>':
            depth -= 1
        elif ch == ',' and depth == 0:
            parts.append(cur)
            cur = ''
            continue
        if depth == 0 and ch not in '<>':
            cur += ch
    parts.append(cur)
    names = []
    for part in parts:
        words = [w for w in re.findall(r'[A-Za-z_][\w:]*', part)
                 if w not in ('public', 'protected', 'private', 'virtual')]
        if words:
            names.append(words[-1].split('::')[-1])
    return names


def class_members(files):
    """{class: (bases, set of m_ names declared in its body)} from every file."""
    classes = {}
    for p in files:
        text = ''.join(t for k, t in lex(read(p)) if k not in ('comment', 'string', 'char'))
        for m in ALIAS.finditer(text):
            old = classes.get(m.group(1), ([], set()))
            classes[m.group(1)] = (sorted(set(old[0]) | {m.group(2).split('::')[-1]}), old[1])
        for m in CLASS_HEAD.finditer(text):
            name = m.group(2)
            bases = base_names((m.group(3) or ':')[1:])
            depth, j = 1, m.end()
            body_top = []
            while j < len(text) and depth:
                ch = text[j]
                if ch == '{':
                    depth += 1
                elif ch == '}':
                    depth -= 1
                elif depth == 1:
                    body_top.append(ch)
                j += 1
            members = set(re.findall(r'\bm_\w+', ''.join(body_top)))
            old = classes.get(name, ([], set()))
            classes[name] = (sorted(set(old[0]) | set(bases)), old[1] | members)
    return classes


def step_members():
    code = [p for p in tracked() if is_code(p)]
    existing = set()
    for p in code:
        existing.update(i for i in idents_of(read(p)) if i.startswith('m_'))
    mapping = member_map(existing)
    problems = []
    # Two old names for one new name, or a new name that is already used.
    by_new = defaultdict(set)
    for o, n in mapping.items():
        by_new[n].add(o)
    for n, olds in sorted(by_new.items()):
        meets = sorted(olds | ({n} if n in existing and n not in mapping else set()))
        if len(meets) > 1 and n not in MEMBER_COLLISIONS_REVIEWED:
            problems.append(f'{n}: {" ".join(meets)}')
    # Within one class and its bases the new names must stay apart, whatever the
    # review says: a derived member would hide a base member without an error.
    classes = class_members(code)

    def ancestors(c, seen=()):
        for b in classes.get(c, ([], set()))[0]:
            if b in classes and b not in seen:
                yield b
                yield from ancestors(b, seen + (b,))

    for c, (_, members) in sorted(classes.items()):
        scope = set(members)
        for a in ancestors(c):
            scope |= classes[a][1]
        seen = defaultdict(set)
        for mname in scope:
            seen[mapping.get(mname, mname)].add(mname)
        for n, olds in seen.items():
            if len(olds) > 1:
                problems.append(f'{n}: {" ".join(sorted(olds))} in class {c} or its bases')
    if problems:
        sys.exit('member collisions:\n  ' + '\n  '.join(problems))
    renamer = Renamer(mapping, {})
    for p in tracked():
        if is_code(p):
            text = read(p)
            out = []
            for kind, tok in lex(text):
                if kind == 'ident':
                    tok = renamer(tok)
                elif kind == 'comment':
                    tok = WORD.sub(lambda m: renamer(m.group(0)), tok)
                out.append(tok)
            new_text = ''.join(out)
        elif is_text(p):
            text = read(p)
            new_text = WORD.sub(lambda m: renamer(m.group(0)), text)
        else:
            continue
        if new_text != text:
            write(p, new_text)
    with open(os.path.join(HERE, 'members.log'), 'w') as f:
        for o, n in sorted(mapping.items()):
            f.write(f'{o} -> {n}\n')


# ---------------------------------------------------------------------------
# One namespace.
NS = 'provisio'
QT_FORWARD = re.compile(r'^(?:class|struct)\s+Q\w+\s*;\s*$')


def wrap_in_namespace(text, path):
    """Opens the namespace after the includes (and the forward declarations of
    Qt's classes that follow them) and closes it at the end of the file."""
    if re.search(r'^namespace ' + NS + r'\b', text, re.M):
        return text
    lines = text.split('\n')
    last = -1
    for i, line in enumerate(lines):
        s = line.strip()
        if s.startswith('#include') or s.startswith('#pragma once') or s.startswith('// SPDX'):
            last = i
    # Leading comments and blank lines after the includes stay where they are only if
    # they belong to the includes; the namespace opens right after the last one.
    head = lines[:last + 1]
    body = lines[last + 1:]
    # Qt forward declarations further down move above the namespace.
    moved = [ln for ln in body if QT_FORWARD.match(ln.strip())]
    body = [ln for ln in body if not QT_FORWARD.match(ln.strip())]
    while body and body[-1] == '':
        body.pop()
    while body and body[0] == '':
        body.pop(0)
    if not body:
        return text
    # Q_INIT_RESOURCE declares the resource's initializer in the enclosing
    # namespace, which must be the global one: the function that uses it stays
    # outside, with its comment.
    uses_resource = re.compile(r'^\s+Q_INIT_RESOURCE\(')
    while any(uses_resource.match(ln) for ln in body):
        k = next(i for i, ln in enumerate(body) if uses_resource.match(ln))
        start = max(i for i in range(k + 1) if body[i][:1] not in ('', ' ', '\t', '{', '}', '/'))
        while start > 0 and body[start - 1].startswith('//'):
            start -= 1
        end = next(i for i in range(k, len(body)) if body[i] == '}')
        moved += [''] + body[start:end + 1]
        body = body[:start] + body[end + 1:]
        while body and body[0] == '':
            body.pop(0)
    if moved:
        while moved and moved[0] == '':
            moved.pop(0)
        head = head + [''] + moved
    return '\n'.join(head + ['', 'namespace ' + NS + ' {', ''] + body
                     + ['', '}  // namespace ' + NS, ''])


def step_namespace():
    files = tracked()
    src = [p for p in files if is_code(p) and p.startswith('src/') and p not in NO_NAMESPACE_FILES]
    for p in src:
        text = read(p)
        new = wrap_in_namespace(text, p)
        if new != text:
            write(p, new)
    # Everything outside src/ that uses the code, and the programs' main(): every
    # file that includes a file of src/, or a file that does.
    users = [p for p in files if is_code(p) and (not p.startswith('src/') or p in NO_NAMESPACE_FILES)]
    all_files = set(files)

    def includes(p):
        for inc in re.findall(r'^\s*#\s*include\s*"([^"]+)"', read(p), re.M):
            for base in ('src/', 'tests/', os.path.dirname(p) + '/'):
                full = os.path.normpath(base + inc)
                if full in all_files:
                    yield full
                    break

    uses = {}

    def uses_code(p, seen=()):
        if p not in uses:
            uses[p] = any((i.startswith('src/') and i not in NO_NAMESPACE_FILES)
                          or (i not in seen and uses_code(i, seen + (p,)))
                          for i in includes(p))
        return uses[p]

    for p in users:
        text = read(p)
        if 'using namespace ' + NS + ';' in text or not uses_code(p):
            continue
        lines = text.split('\n')
        last = max((i for i, ln in enumerate(lines) if ln.startswith('#include')), default=-1)
        lines[last + 1:last + 1] = ['', 'using namespace ' + NS + ';']
        write(p, '\n'.join(lines))
    # A name qualified as global (::Aisle, where a member hides the class) is now
    # the namespace's.
    classes = defined_classes([p for p in files if is_code(p) and p.startswith('src/')])
    for p in files:
        if not is_code(p):
            continue
        text = read(p)
        toks = lex(text)
        for i, (kind, tok) in enumerate(toks):
            if kind == 'ident' and tok in classes and i > 0 and toks[i - 1][0] == 'code':
                prev = toks[i - 1][1]
                # "::" right after a name or a template's ">" is a scope; after a
                # space, a bracket or an operator it is the global qualifier.
                if prev.endswith('::') and not re.search(r'[\w>)\]]::$', prev) and \
                        not (prev == '::' and i > 1 and toks[i - 2][0] in ('ident', 'number')):
                    toks[i - 1] = ('code', prev[:-2] + NS + '::')
        new = ''.join(t for _, t in toks)
        if new != text:
            write(p, new)
    # A style sheet's type selector names a class in a namespace as ns--Class.
    for p in files:
        if is_code(p) and p.startswith('src/'):
            text = read(p)
            new = re.sub(r'"(\w+)( \{ background: [^"]*\})"',
                         lambda m: f'"{NS}--{m.group(1)}{m.group(2)}"', text)
            if new != text:
                write(p, new)
    # The translation context of a QObject class (its tr()) carries the namespace;
    # other classes name their context in a string, which stays as it is.
    classes = set()
    for p in tracked():
        if is_code(p) and p.startswith('src/'):
            classes.update(re.findall(r'\bclass\s+(\w+)\b[^;{]*\{\s*Q_OBJECT\b', read(p)))
    for p in tracked():
        if p.endswith('.ts'):
            text = read(p)
            new = re.sub(r'<name>(\w+)</name>',
                         lambda m: f'<name>{NS}::{m.group(1)}</name>' if m.group(1) in classes else m.group(0),
                         text)
            if new != text:
                write(p, new)


# ---------------------------------------------------------------------------
# The written convention.
CONTRIBUTING_HEAD = """# Contributing to Provisio

Read `docs/ARCHITECTURE.md` first: it says which layer a change belongs to and where
each rule already lives. Build and test with `bash scripts/test` (or the
`developer` preset, which turns warnings into errors).

"""


def step_docs():
    with open(os.path.join(HERE, 'files', 'contributing-convention.md'), encoding='utf-8') as f:
        convention = f.read()
    if not os.path.exists('CONTRIBUTING.md'):
        write('CONTRIBUTING.md', CONTRIBUTING_HEAD + convention)
        return
    text = read('CONTRIBUTING.md')
    if '## The convention\n' in text:
        return
    start = re.search(r'^## [^\n]*[Cc]onvention[^\n]*\n', text, re.M)
    if not start:
        sys.exit('CONTRIBUTING.md: no section on the convention to replace')
    end = re.search(r'^(### Where code goes|## (?![^\n]*[Cc]onvention))', text[start.end():], re.M)
    end_at = start.end() + end.start() if end else len(text)
    text = text[:start.start()] + convention + text[end_at:]
    write('CONTRIBUTING.md', text)


ARCHITECTURE_UNDER_WAY = re.compile(
    r'Class names are the ones in\s+the tree today; a rename to names that say what each thing is \(see\s+'
    r'`CONTRIBUTING.md`\) is under way, and this page will follow it\.')


def step_architecture():
    path = 'docs/ARCHITECTURE.md'
    if not os.path.exists(path):
        return
    text = read(path)
    new = ARCHITECTURE_UNDER_WAY.sub(
        'Class names are the ones in\nthe tree; all of the code under `src/` is in `namespace provisio`, and\n'
        '`CONTRIBUTING.md` says how things are named.', text)
    if new == text and 'namespace provisio' not in text:
        print('docs/ARCHITECTURE.md: the sentence on the rename under way was not found; left as it is')
    write(path, new)


def step_ci():
    """The format check joins the CI set; clang-format joins the packages."""
    text = read('scripts/packages.txt')
    if not re.search(r'^clang-format$', text, re.M):
        text = text.rstrip('\n') + '\n# The C++ layout check (scripts/check-format).\nclang-format\n'
        write('scripts/packages.txt', text)
    text = read('scripts/test')
    if 'check-format' not in text:
        text = text.replace(
            '#                              replayed, the licence lines, the desktop entry, file\n',
            '#                              replayed, the licence lines, the C++ layout\n'
            '#                              (scripts/check-format), the desktop entry, file\n', 1)
        new = text.replace('  check "licence lines" bash scripts/check-spdx\n',
                           '  check "licence lines" bash scripts/check-spdx\n'
                           '  check "C++ layout (clang-format)" bash scripts/check-format\n', 1)
        if new == text:
            sys.exit('scripts/test: no place found for the format check')
        write('scripts/test', new)


if __name__ == '__main__':
    {'classes': step_classes, 'members': step_members, 'namespace': step_namespace,
     'docs': step_docs, 'architecture': step_architecture, 'ci': step_ci}[sys.argv[1]]()
