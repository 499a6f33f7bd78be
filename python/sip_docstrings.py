"""Copies the SIP files of the bindings into the build with %Docstring blocks taken from the
Doxygen comments of the public C++ headers, so that help() in Python shows the same text as the
C++ documentation and the two never drift.

    sip_docstrings.py SIP_DIR OUT_DIR ENUM_MODULE HEADER...

Every class, constructor, method and signal a SIP file declares in its public or signals
section gets the comment of the C++ declaration of the same name in that class or one of its
bases (an overload by its parameter types), or, where C++ has none (a binding of the package's
own), the // comment above it in the SIP file. A class's docstring also lists the Qt properties
and signals the class declares. SIP's enums take no docstring: ENUM_MODULE, a module of the
package, sets theirs at import. Names starting with an underscore are the package's internals
and stay undocumented. A public declaration with neither comment fails the build, so that none
goes unnoticed. A file is only rewritten when its text changes, so that a header edit that
leaves the comments alone regenerates nothing.
"""

import pathlib
import re
import sys
import textwrap

# ---- Doxygen comments ----------------------------------------------------------------------

_COMMANDS = re.compile(r"\\(?:a|c|p|b|e|em|ref)\s+")


def doc_text(comment):
    """The text of a /*! ... */ comment as a docstring: the brief first, the details after a
    blank line, Doxygen's commands removed, \\code blocks as literal blocks."""
    body = comment[3:-2]
    lines = []
    in_code = False
    for line in body.splitlines():
        stripped = line.strip()
        if stripped.startswith("*"):
            # The " * " margin; a code block keeps its own indentation after it.
            line = line.split("*", 1)[1]
            line = line[1:] if line.startswith(" ") else line
            stripped = line.strip()
        if stripped == "\\code":
            # A literal block: "text::" or "::" after a blank line.
            in_code = True
            if lines and lines[-1].endswith(":"):
                lines[-1] += ":"
            else:
                lines += ["", "::"]
            lines.append("")
            continue
        if stripped == "\\endcode":
            in_code = False
            lines.append("")
            continue
        if in_code:
            lines.append("    " + line.rstrip())
            continue
        stripped = stripped.replace("\\brief ", "").replace("\\brief", "")
        # C++'s scopes as Python's: MapReadout::text() reads MapReadout.text().
        lines.append(re.sub(r"(\w)::(\w)", r"\1.\2", _COMMANDS.sub("", stripped)))
    text = "\n".join(lines).strip()
    return re.sub(r"\n{3,}", "\n\n", text)


# ---- C++ headers ---------------------------------------------------------------------------

_TYPE_WORDS = {
    "qint16": "short", "std::int16_t": "short", "int16_t": "short",
    "quint16": "unsigned short", "qint32": "int", "std::int32_t": "int",
    "quint32": "unsigned int", "std::uint32_t": "unsigned int", "uint": "unsigned int",
    "qreal": "double", "unsigned": "unsigned int",
}


def normal_type(param):
    """A parameter's type without its name, default, SIP annotations, const, & and *, and with
    Qt's integer names as C's: the key overloads are told apart by."""
    param = re.sub(r"/[^/]*/", " ", param)
    param = param.split("=", 1)[0]
    param = re.sub(r"\b(const|struct|class|enum)\b", " ", param)
    param = param.replace("&", " ").replace("*", " ").replace("quorvel::", "")
    words = param.split()
    if len(words) > 1 and re.fullmatch(r"[A-Za-z_]\w*", words[-1]) and not (
            words[-1] in ("int", "short", "long", "char", "double", "float", "bool")):
        words = words[:-1]
    text = " ".join(words)
    text = _TYPE_WORDS.get(text, text)
    return text.replace(" ", "")


def split_params(text):
    """The types of the parameters of a parameter list (without its parentheses)."""
    return [normal_type(p) for p in split_params_text(text)]


def split_params_text(text):
    """The parameters of a parameter list (without its parentheses), split at top-level
    commas."""
    params, depth, current = [], 0, ""
    for ch in text:
        if ch in "(<[{":
            depth += 1
        elif ch in ")>]}":
            depth -= 1
        if ch == "," and depth == 0:
            params.append(current)
            current = ""
        else:
            current += ch
    if current.strip() and current.strip() != "void":
        params.append(current)
    return params


class CppClass:
    def __init__(self, name, bases, doc):
        self.name = name
        self.bases = bases
        self.doc = doc
        # (name, kind, parameter types, doc, parameter text); kind "function" or "signal"
        self.members = []
        self.properties = []  # (name, type, doc, writable)


def _strip_code(text):
    """The header without preprocessor lines, plain comments and string literals' contents;
    /*! comments are kept (as markers) and Qt's statement-less macros removed."""
    out = []
    i = 0
    n = len(text)
    while i < n:
        if text.startswith("/*!", i):
            end = text.index("*/", i) + 2
            out.append(text[i:end])
            i = end
        elif text.startswith("/*", i):
            i = text.index("*/", i) + 2
        elif text.startswith("//", i):
            end = text.find("\n", i)
            end = n if end < 0 else end
            if text.startswith("//!<", i):
                # A member's comment after it, kept as a marker.
                out.append("/*!<%s*/" % text[i + 4:end].replace("*/", ""))
            i = end
        elif text[i] in "\"'":
            quote = text[i]
            j = i + 1
            while j < n and text[j] != quote:
                j += 2 if text[j] == "\\" else 1
            out.append(quote + quote)
            i = j + 1
        else:
            out.append(text[i])
            i += 1
    code = "".join(out)
    code = re.sub(r"(?m)^\s*#.*$", "", code)
    code = re.sub(r"\b(Q_OBJECT|Q_GADGET)\b", ";", code)
    code = re.sub(r"\bQ_(ENUM|FLAG|DECLARE_FLAGS|DISABLE_COPY\w*|DECLARE_METATYPE)\s*\([^)]*\)",
                  ";", code)
    return re.sub(r"\b(Q_INVOKABLE|QUORVEL_EXPORT|Q_SLOT|Q_SIGNAL)\b", "", code)


def _trailing_doc(code, i):
    """The //!< comment that follows a declaration ending before `i` on the same line, as a
    /*! comment, or None."""
    j = i
    while j < len(code) and code[j] in " \t":
        j += 1
    if not code.startswith("/*!<", j):
        return None
    return "/*!" + code[j + 4:code.index("*/", j)] + "*/"


def _matching(text, i, opening, closing):
    """The index after the bracket that closes the one at `i`."""
    depth = 0
    while i < len(text):
        if text[i] == opening:
            depth += 1
        elif text[i] == closing:
            depth -= 1
            if depth == 0:
                return i + 1
        i += 1
    raise ValueError("unbalanced %s" % opening)


_ACCESS = re.compile(r"^(public|protected|private|signals|Q_SIGNALS)(\s+(slots|Q_SLOTS))?\s*:$")
_CLASS_HEAD = re.compile(r"^(?:template\s*<.*>\s*)?(class|struct)\s+(\w+)(?:\s+final)?"
                         r"\s*(?::\s*(.*))?$", re.S)


def parse_header(text, classes, functions, enums):
    """Adds the documented classes, methods, signals and Qt properties of a header to
    `classes` (by class name), its documented free functions to `functions` and its
    documented enums to `enums` (by (class or None, name): (doc, [(enumerator, doc)]))."""
    code = _strip_code(text)
    scopes = []  # (kind, name, access): kind "namespace", "class" or "block"
    head, doc, i = "", None, 0
    while i < len(code):
        ch = code[i]
        if ch == "(" and head.strip():
            # A parameter list (or a call in an initialiser) is part of the statement.
            end = _matching(code, i, "(", ")")
            head += code[i:end]
            i = end
            continue
        if code.startswith("/*!", i):
            end = code.index("*/", i) + 2
            if not head.strip() and not code.startswith("/*!<", i):
                doc = code[i:end]
            i = end
            continue
        if not head.strip() and code.startswith("Q_PROPERTY", i):
            end = _matching(code, code.index("(", i), "(", ")")
            match = re.match(r"Q_PROPERTY\s*\(\s*(.+?)\s+(\w+)\s+(READ|MEMBER)\b(.*)\)$",
                             code[i:end], re.S)
            if match and scopes and scopes[-1][0] == "class" and doc:
                cls = classes[scopes[-1][1]]
                writable = " WRITE " in match.group(4) or match.group(3) == "MEMBER"
                cls.properties.append((match.group(2), " ".join(match.group(1).split()),
                                       doc_text(doc), writable))
            head, doc, i = "", None, end
            continue
        if ch == ":" and code[i + 1:i + 2] != ":" and code[i - 1:i] != ":":
            if _ACCESS.match((head + ":").strip()) and scopes and scopes[-1][0] == "class":
                kind, name, _ = scopes[-1]
                scopes[-1] = (kind, name, head.strip().split()[0])
                head, doc, i = "", None, i + 1
                continue
        if ch == ";":
            _declaration(head, _trailing_doc(code, i + 1) or doc, scopes, classes, functions)
            head, doc, i = "", None, i + 1
            continue
        if ch == "{":
            statement = " ".join(head.split())
            class_head = _CLASS_HEAD.match(statement)
            if statement.startswith("namespace") or statement.startswith("extern"):
                scopes.append(("namespace", None, None))
                head, doc, i = "", None, i + 1
                continue
            if class_head:
                name = class_head.group(2)
                # Every name in the base list: a template's argument may be a base too.
                bases = [word for word in re.findall(r"\w+", class_head.group(3) or "")
                         if word not in ("public", "protected", "private", "virtual",
                                         "quorvel", "std")]
                classes.setdefault(name, CppClass(name, bases, doc_text(doc) if doc else None))
                access = "private" if class_head.group(1) == "class" else "public"
                scopes.append(("class", name, access))
                head, doc, i = "", None, i + 1
                continue
            end = _matching(code, i, "{", "}")
            enum = re.match(r"^enum\s+(?:class\s+|struct\s+)?(\w+)", statement)
            if enum and doc:
                scope = scopes[-1][1] if scopes and scopes[-1][0] == "class" else None
                enums[(scope, enum.group(1))] = (doc_text(doc), [
                    (m.group(1), " ".join((m.group(2) or "").split()))
                    for m in re.finditer(r"(\w+)\s*(?:=[^,/]*)?,?\s*(?:/\*!<(.*?)\*/)?",
                                         code[i + 1:end - 1], re.S)])
            if re.match(r"^(enum|union)\b", statement) or "(" not in statement:
                # An enum's or a brace-initialised variable's body: the ';' follows.
                head += " {} "
                i = end
                continue
            # An inline function body ends the declaration.
            _declaration(head, _trailing_doc(code, end) or doc, scopes, classes, functions)
            head, doc, i = "", None, end
            continue
        if ch == "}":
            if scopes:
                scopes.pop()
            head, doc, i = "", None, i + 1
            continue
        head += ch
        i += 1


def _function_name(statement):
    """(name, parameter text) of a function declaration, or None for anything else."""
    depth = 0
    for j, ch in enumerate(statement):
        if ch == "<":
            depth += 1
        elif ch == ">":
            depth -= 1
        elif ch == "(" and depth <= 0:
            if "=" in statement[:j]:
                return None  # a variable with an initialiser
            match = re.search(r"(~?\w+)\s*$", statement[:j])
            if not match:
                return None
            end = _matching(statement, j, "(", ")")
            return match.group(1), statement[j + 1:end - 1]
    return None


def _declaration(head, doc, scopes, classes, functions):
    statement = " ".join(head.split())
    if not doc or not statement or statement.startswith(("using", "typedef", "friend")):
        return
    function = _function_name(statement)
    if not function:
        return
    name, params = function
    entry = (name, "function", split_params(params), doc_text(doc))
    if scopes and scopes[-1][0] == "class":
        access = scopes[-1][2]
        if access in ("public", "signals", "Q_SIGNALS"):
            kind = "signal" if access != "public" else "function"
            classes[scopes[-1][1]].members.append((name, kind, entry[2], entry[3], params))
    elif all(scope[0] == "namespace" for scope in scopes):
        functions.append(entry)


# ---- SIP files -----------------------------------------------------------------------------

_BLOCK_DIRECTIVE = re.compile(r"^\s*%(\w+Code|Docstring|Copying|Extract|VirtualErrorHandler)\b")
_PY_TYPES = {"float": "float", "double": "float", "bool": "bool", "QString": "str",
             "QList<QColor>": "list[QColor]"}


def _python_type(cpp_type):
    cpp_type = cpp_type.replace("::", ".")
    if cpp_type in _PY_TYPES:
        return _PY_TYPES[cpp_type]
    if normal_type(cpp_type) in ("short", "int", "unsignedint", "unsignedshort"):
        return "int"
    return cpp_type


def sip_signals(text):
    """The signals each class of a SIP file declares, by class name."""
    signals, current, in_signals = {}, None, False
    for line in text.splitlines():
        stripped = line.strip()
        head = re.match(r"^(class|struct)\s+(\w+)", stripped)
        if head and not stripped.endswith(";"):
            current, in_signals = head.group(2), False
            signals.setdefault(current, set())
        elif _ACCESS.match(stripped):
            in_signals = stripped.startswith("signals")
        elif stripped.startswith("};"):
            in_signals = False
        elif in_signals and current and "(" in stripped:
            signals[current].add(re.match(r"^\w+\s+(\w+)\s*\(", stripped).group(1))
    return signals


def _python_params(text):
    """A C++ parameter list as Python's "name: type, ..."."""
    params = []
    for param in split_params_text(text):
        words = re.sub(r"[&*]", " ", param.split("=", 1)[0]).split()
        name = words[-1] if len(words) > 1 else "value"
        params.append("%s: %s" % (name, _python_type(normal_type(param))))
    return ", ".join(params)


class Documenter:
    def __init__(self, classes, functions, bound_signals):
        self.classes = classes
        self.functions = functions
        self.bound_signals = bound_signals  # the signals of each class the SIP files bind
        self.bound = set(bound_signals)
        self.enums = []  # the bound enums: (class or None, name)
        self.missing = []

    def _lookup(self, class_name, name, params):
        """The C++ comment of member `name` with `params` in the class or its bases."""
        candidates, seen, queue = [], set(), [class_name]
        while queue:
            current = queue.pop(0)
            cls = self.classes.get(current)
            if cls is None or current in seen:
                continue
            seen.add(current)
            candidates += [m for m in cls.members if m[0] == name]
            queue += cls.bases
        if class_name is None:
            candidates = [f for f in self.functions if f[0] == name]
        for member in candidates:
            if member[2] == params:
                return member[3]
        for member in candidates:
            if len(member[2]) == len(params):
                return member[3]
        return candidates[0][3] if candidates else None

    def _ancestors(self, name):
        """The documented base classes of class `name`, nearest first."""
        found, queue = [], list(self.classes[name].bases)
        while queue:
            base = queue.pop(0)
            if base in self.classes and base not in found and base != name:
                found.append(base)
                queue += self.classes[base].bases
        return found

    def _unbound_bases(self, name):
        """The documented bases of class `name` that no SIP file binds, reached without passing
        a bound one: the bindings show their members as the class's own."""
        found, queue = [], list(self.classes[name].bases)
        while queue:
            base = queue.pop(0)
            if base in self.classes and base not in found and base not in self.bound:
                found.append(base)
                queue += self.classes[base].bases
        return found

    def class_doc(self, name):
        cls = self.classes.get(name)
        if cls is None or not cls.doc:
            return None
        doc = cls.doc
        flattened = [cls] + [self.classes[base] for base in self._unbound_bases(name)]
        properties = [prop for part in flattened for prop in part.properties]
        members = [member for part in flattened for member in part.members]
        if properties:
            rows = []
            for prop, cpp_type, text, writable in properties:
                if not writable:
                    text = re.sub(r";? read-only\.$", ".", text)
                rows.append("%s : %s%s" % (prop, _python_type(cpp_type),
                                           "" if writable else ", read-only"))
                rows += ["    " + line if line else "" for line in text.splitlines()]
            control = name == "PlotControl" or "PlotControl" in self._ancestors(name)
            intro = textwrap.fill(
                "Qt properties, read with property(name) and set with setProperty(name, "
                "value)%s; the getter and setter methods read and set them too."
                % (" or as keyword arguments of quorvel.render" if control else ""), 88)
            doc += "\n\nProperties\n----------\n%s\n\n%s" % (intro, "\n".join(rows))
            inherited = [base for base in self._ancestors(name) if self.classes[base].properties]
            inherited = [base for base in inherited if base in self.bound]
            if inherited:
                doc += "\n\nAlso the properties of %s." % " and ".join(
                    [", ".join(inherited[:-1]), inherited[-1]] if len(inherited) > 1
                    else inherited)
        signals = [m for m in members
                   if m[1] == "signal" and m[0] in self.bound_signals.get(name, ())]
        if signals:
            rows = []
            for signal, _, _, text, params in signals:
                rows.append("%s(%s)" % (signal, _python_params(params)))
                rows += ["    " + line if line else "" for line in text.splitlines()]
            doc += ("\n\nSignals\n-------\nSignals of each instance, as "
                    "obj.%s.connect(slot).\n\n" % signals[0][0] + "\n".join(rows))
        return doc

    def member_doc(self, class_name, name, params, sip_comment, where):
        doc = self._lookup(class_name, name, params) or sip_comment
        if not doc and name != class_name:  # a constructor may go without
            self.missing.append("%s: %s%s" % (where, (class_name + ".") if class_name else "",
                                              name))
        return doc

    def document(self, text, where):
        """The SIP file's text with %Docstring blocks added."""
        out = []
        lines = text.splitlines()
        scopes = []     # (kind, name, access)
        comment = []    # the // lines right above the current declaration
        pending = ""    # a declaration that spans lines
        i = 0
        while i < len(lines):
            line = lines[i]
            stripped = line.strip()
            if _BLOCK_DIRECTIVE.match(line):
                end = i
                while lines[end].strip() != "%End":
                    end += 1
                out += lines[i:end + 1]
                i = end + 1
                comment = []
                continue
            out.append(line)
            i += 1
            if pending:
                pending += " " + stripped
                if ";" in stripped:
                    self._member(pending, scopes, comment, lines, i, out, where)
                    pending, comment = "", []
                continue
            if stripped.startswith("//"):
                comment.append(stripped[2:].strip())
                continue
            if not stripped or stripped.startswith("%"):
                if not stripped.startswith("%Exception"):
                    comment = []
                    continue
            head = re.match(r"^(class|struct|namespace|enum|%Exception)\b\s*(?:class\s+)?"
                            r"([\w:]+)?", stripped)
            if head and not stripped.endswith(";"):
                kind, name = head.group(1), (head.group(2) or "").split("::")[-1]
                if "{" not in stripped:
                    # The brace on the next line.
                    out.append(lines[i])
                    i += 1
                access = "private" if kind == "class" else "public"
                if kind == "enum":
                    enclosing = [scope[1] for scope in scopes if scope[0] in ("class", "struct")]
                    self.enums.append((enclosing[-1] if enclosing else None, name))
                # [kind, name, access, docstring, constructors documented (None while none
                # is declared), where the docstring goes]
                scopes.append([kind, name, access, None, None, len(out)])
                if kind in ("class", "struct"):
                    scopes[-1][3] = self.class_doc(name) or " ".join(comment) or None
                    if not scopes[-1][3]:
                        self.missing.append("%s: class %s" % (where, name))
                comment = []
                continue
            if stripped in ("{",):
                continue
            if stripped.startswith("}"):
                if scopes:
                    kind, _, _, doc, ctors_documented, at = scopes.pop()
                    if doc:
                        # Written once the constructors are known: SIP puts their signatures
                        # and docstrings first, blank lines for undocumented ones.
                        signature = "prepended" if ctors_documented else "discarded"
                        out[at:at] = _docstring(doc, "    ", signature)
                comment = []
                continue
            access = _ACCESS.match(stripped)
            if access and scopes:
                scopes[-1][2] = access.group(1)
                comment = []
                continue
            if "(" in stripped or pending:
                if ";" in stripped:
                    self._member(stripped, scopes, comment, lines, i, out, where)
                    comment = []
                else:
                    pending = stripped
                continue
            comment = []
        return "\n".join(out) + "\n"

    def _member(self, statement, scopes, comment, lines, i, out, where):
        """Adds the docstring of the declaration `statement` (which ended on the line before
        `lines[i]`) to `out`."""
        if i < len(lines) and lines[i].strip().startswith("%Docstring"):
            return  # written by hand
        scope = scopes[-1] if scopes else ["namespace", None, "public", None, None, 0]
        kind, class_name, access = scope[:3]
        if kind in ("enum", "%Exception") or access not in ("public", "signals"):
            return
        if kind == "namespace":
            class_name = None
        function = _function_name(statement.split(";")[0])
        if not function:
            return
        name, params = function
        if name.startswith("~") or name.startswith("_"):
            return
        doc = self.member_doc(class_name, name, split_params(params), " ".join(comment),
                              where)
        if name == class_name:
            scope[4] = bool(doc) and scope[4] is not False
        if doc:
            indent = re.match(r"\s*", lines[i - 1]).group(0)
            out += _docstring(doc, indent)


def _docstring(doc, indent, signature="prepended"):
    lines = ["%s%%Docstring(format=\"deindented\", signature=\"%s\")" % (indent, signature)]
    lines += [(indent + line) if line else "" for line in doc.splitlines()]
    lines.append("%s%%End" % indent)
    return lines


def enum_module(enums, bound):
    """A Python module that gives the bound enums (`bound`: (class or None, name)) their
    docstrings from `enums`, which SIP's enums cannot carry."""
    lines = ['"""The docstrings of the bound enums, from the comments of the public headers',
             '(written by sip_docstrings.py)."""', "", "from ._quorvel import quorvel as _bound",
             ""]
    for scope, name in sorted(bound, key=lambda key: (key[0] or "", key[1])):
        if (scope, name) not in enums:
            continue
        doc, members = enums[(scope, name)]
        rows = ["%s\n    %s" % (member, text) if text else member for member, text in members]
        if rows:
            doc += "\n\nMembers\n-------\n" + "\n".join(rows)
        lines.append("_bound.%s.__doc__ = %r" % (".".join(filter(None, (scope, name))), doc))
    return "\n".join(lines) + "\n"


def _write(target, text):
    """Writes `text` to `target` unless it holds it already."""
    target.parent.mkdir(parents=True, exist_ok=True)
    if not target.exists() or target.read_text(encoding="utf-8") != text:
        target.write_text(text, encoding="utf-8")


def main(argv):
    if len(argv) < 4:
        sys.stderr.write("usage: sip_docstrings.py SIP_DIR OUT_DIR ENUM_MODULE HEADER...\n")
        return 2
    sip_dir, out_dir = pathlib.Path(argv[1]), pathlib.Path(argv[2])
    classes, functions, enums = {}, [], {}
    for header in argv[4:]:
        try:
            parse_header(pathlib.Path(header).read_text(encoding="utf-8"), classes, functions,
                         enums)
        except ValueError as error:
            sys.stderr.write("sip_docstrings.py: %s: %s\n" % (header, error))
            return 1
    sip_paths = sorted(sip_dir.rglob("*.sip"))
    bound_signals = {}
    for path in sip_paths:
        bound_signals.update(sip_signals(path.read_text(encoding="utf-8")))
    documenter = Documenter(classes, functions, bound_signals)
    outputs = {}
    for path in sip_paths:
        relative = path.relative_to(sip_dir)
        outputs[relative] = documenter.document(path.read_text(encoding="utf-8"),
                                                str(relative))
    if documenter.missing:
        sys.stderr.write("sip_docstrings.py: no C++ brief and no // comment for:\n  %s\n"
                         % "\n  ".join(documenter.missing))
        return 1
    undocumented = [name for scope, name in documenter.enums if (scope, name) not in enums]
    if undocumented:
        sys.stderr.write("sip_docstrings.py: no C++ brief for the enums %s\n"
                         % ", ".join(undocumented))
        return 1
    for relative, text in outputs.items():
        _write(out_dir / relative, text)
    _write(pathlib.Path(argv[3]), enum_module(enums, documenter.enums))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
