"""A model of how the plug-in reads a PLY file, written apart from its C++
code to work out what each corpus file must give (scripts/corpus-table):
the header found by keyword search and single-space words, properties bound
to slots by position, required slots without a reader refused before the
body, every record consuming what its element declares, and the converter's
colour rules. read_file gives the records collected (and the error met, if
any); convert gives what the host's triangle set then holds."""
import math
import re
import struct

LF, CR, SP = 10, 13, 32
NONE = (1 << 64) - 1
MASK = (1 << 64) - 1

SLOT_TYPES = {b'char': 'Char', b'uchar': 'UChar', b'uint8': 'UChar', b'short': 'Short',
              b'ushort': 'UShort', b'int': 'Int', b'int32': 'Int', b'uint': 'UInt',
              b'float': 'Float', b'float32': 'Float'}
INTEGER_TYPES = {'Char', 'UChar', 'Short', 'UShort', 'Int', 'UInt'}
WIDTHS = {b'char': 1, b'int8': 1, b'uchar': 1, b'uint8': 1, b'short': 2, b'int16': 2,
          b'ushort': 2, b'uint16': 2, b'int': 4, b'int32': 4, b'uint': 4, b'uint32': 4,
          b'float': 4, b'float32': 4, b'double': 8, b'float64': 8}
KNOWN = (b'vertex', b'face', b'multi_texture_vertex', b'multi_texture_face')


class Failure(Exception):
    def __init__(self, kind, message):
        super().__init__(message)
        self.kind = kind          # 'ReadError', 'bad_lexical_cast', 'out_of_range'
        self.message = message


def read_error(message):
    return Failure('ReadError', message)


def slot_type(word):
    return SLOT_TYPES.get(word, 'Undefined')


class Prop:
    def __init__(self, is_list, value_word, count_word, name, offset):
        self.is_list = is_list
        self.value_word = value_word
        self.count_word = count_word
        self.name = name
        self.offset = offset


class Section:
    def __init__(self, name, count):
        self.name = name
        self.count = count
        self.props = []
        self.slots = []        # (slot type, index of the declared property or -1)
        self.lists = []        # face: [(is list line, count type, item type, prop index)]


class Header:
    def __init__(self):
        self.format = 'Undefined'
        self.sections = []
        self.body = 0
        self.terminator = LF


def find(data, needle, start, end):
    if start > end:
        return NONE
    i = data.find(needle, start, end)
    return NONE if i < 0 else i


def parse_header(data):
    zero = data.find(b'\0')
    size = len(data) if zero < 0 else zero
    header = Header()
    breaks = [i for i in (data.find(b'\r'), data.find(b'\n')) if i >= 0]
    if not breaks:
        raise read_error('no line break')
    first = min(breaks)
    header.terminator = LF if data[first + 1:first + 2] == b'\n' else data[first]
    T = header.terminator
    e = find(data, b'end_header', 0, size)
    if e == NONE:
        raise read_error('Missing "end_header"')
    text_end = e + 10
    t = find(data, bytes([T]), text_end, size)
    if t == NONE:
        raise read_error('Missing line terminator after "end_header"')
    header.body = t + 1

    # The header text H is data[0:text_end].
    def next_line(offset, name):
        t = find(data, bytes([T]), offset, size)
        if t == NONE:
            raise read_error('Missing line terminator in element "%s"' % name.decode('latin1'))
        return t + 1

    i = 0
    f = find(data, b'format', 0, text_end)
    if f != NONE:
        begin = f + 7
        sp = find(data, b' ', begin, text_end)
        word = data[begin:(text_end if sp == NONE else sp)]
        i = sp
        header.format = {b'ascii': 'Ascii', b'binary_big_endian': 'BinaryBigEndian',
                         b'binary_little_endian': 'BinaryLittleEndian'}.get(word, 'Undefined')
    if i != NONE:
        el = find(data, b'element', i, text_end)
        while el != NONE:
            nxt = find(data, b'element', el + 1, text_end)
            read_element(data, el, text_end if nxt == NONE else nxt, size, T, header, next_line)
            el = nxt
    if header.format == 'Ascii':
        p = header.body
        while p < size and data[p] in (CR, LF, SP):
            p += 1
        header.body = p
    return header


def read_word(data, base, length, k):
    """ReadWord on the view data[base:base+length]; returns (word, k)."""
    if k > length:
        return b'', k
    sp = data.find(b' ', base + k, base + length)
    if sp < 0:
        return b'', k
    b = sp + 1
    t = data.find(b' ', b, base + length)
    if t < 0:
        return data[b:base + length], (NONE - 1)
    return data[b:t], t - 1 - base


def declared_properties(data, base, length, T):
    props = []
    start = 0
    while start < length:
        end = data.find(bytes([T]), base + start, base + length)
        line_end = base + length if end < 0 else end
        line = data[base + start:line_end]
        if T == LF and line.endswith(b'\r'):
            line = line[:-1]
        words = line.split(b' ')
        if words[0] == b'property':
            w = lambda n: words[n] if n < len(words) else b''
            if len(words) > 1 and words[1] == b'list':
                props.append(Prop(True, w(3), w(2), w(4), base + start))
            else:
                props.append(Prop(False, w(1), b'', w(2), base + start))
        if end < 0:
            break
        start = end + 1 - base
    return props


def read_element(data, sec, sec_end, size, T, header, next_line):
    length = sec_end - sec
    name, k = read_word(data, sec, length, 0)
    # A name that runs to the end of the section leaves k at 2**64 - 2, and
    # the count is then looked for at the start of the section.
    k = (k + 2) & MASK
    start = (sec + k) & MASK
    end = start
    while end < size and 48 <= data[end] <= 57:
        end += 1
    k = next_line(end, name) - sec
    run = data[start:end]
    if not run or int(run) > 2147483647:
        raise Failure('bad_lexical_cast', 'bad lexical cast')
    count = int(run)
    if k > length:
        raise Failure('out_of_range', 'string_view::substr')
    base, plen = sec + k, length - k
    s = Section(name, count)
    s.props = declared_properties(data, base, plen, T)

    def prop_at(k):
        if k >= plen:
            return -1
        for n, p in enumerate(s.props):
            if p.offset == base + k:
                return n
        return -1

    def scalar(k):
        if k >= plen:
            return 'Undefined', k
        w, k = read_word(data, base, plen, k)
        if k < plen:
            k = next_line(base + k, name) - base
        return slot_type(w), k

    def listline(k):
        if k >= plen:
            return False, None, None, k
        p = prop_at(k)
        if p < 0 or not s.props[p].is_list:
            return False, None, None, next_line(base + k, name) - base
        _, k = read_word(data, base, plen, k)
        c, k = read_word(data, base, plen, k)
        it, k = read_word(data, base, plen, k)
        if k < plen:
            k = next_line(base + k, name) - base
        return True, slot_type(c), slot_type(it), k

    k = 0
    if name == b'vertex':
        for _ in range(6):
            p = prop_at(k)
            t, k = scalar(k)
            s.slots.append((t, p))
    elif name == b'multi_texture_vertex':
        for _ in range(3):
            p = prop_at(k)
            t, k = scalar(k)
            s.slots.append((t, p))
    elif name == b'face':
        for _ in range(3):
            p = prop_at(k)
            ok, c, it, k = listline(k)
            s.lists.append((ok, c, it, p))
    elif name == b'multi_texture_face':
        for _ in range(2):
            p = prop_at(k)
            t, k = scalar(k)
            s.slots.append((t, p))
        p = prop_at(k)
        ok, c, it, k = listline(k)
        s.lists.append((ok, c, it, p))
    header.sections.append(s)


def float_reader(t, fmt):
    if fmt == 'Ascii':
        return t != 'Undefined'
    if fmt in ('BinaryLittleEndian', 'BinaryBigEndian'):
        return t == 'Float'
    return False


def integer_reader(t, fmt):
    return fmt != 'Undefined' and t in INTEGER_TYPES


class Plan:
    """What a driver does with each declared property of one record: the
    slot it fills ('x', 'r', 'index', 'list2' ...) or 'skip'."""

    def __init__(self):
        self.actions = []
        self.has_color = False


def refuse(section, position, word, fmt, what, p=None):
    f = read_error('%s: element "%s" property %s type "%s" format %s'
                   % (what, section.name.decode('latin1'), position,
                      word.decode('latin1') if word is not None else '(none)', fmt))
    if p is None:
        p = position - 1
    prop = section.props[p] if 0 <= p < len(section.props) else None
    f.info = {'what': what, 'element': section.name.decode('latin1'), 'position': position,
              'word': None if word is None else word.decode('latin1'), 'format': fmt,
              'name': prop.name.decode('latin1') if prop is not None else None}
    return f


def build_plan(s, fmt):
    plan = Plan()
    actions = ['skip'] * len(s.props)
    if s.name in (b'vertex', b'multi_texture_vertex'):
        if s.name == b'vertex':
            kinds = [('x', 'float', True), ('y', 'float', True), ('z', 'float', True),
                     ('r', 'int', False), ('g', 'int', False), ('b', 'int', False)]
        else:
            kinds = [('mt1', 'int', True), ('mt2', 'float', True), ('mt3', 'float', True)]
        colour_ok = True
        for n, (tag, kind, required) in enumerate(kinds):
            t, p = s.slots[n]
            has = (float_reader(t, fmt) if kind == 'float' else integer_reader(t, fmt)) and p >= 0
            if required and not has:
                raise refuse(s, n + 1, s.props[p].value_word if p >= 0 else None, fmt, 'slot', p)
            if not required and not has:
                colour_ok = False
        for n, (tag, kind, required) in enumerate(kinds):
            t, p = s.slots[n]
            if required or colour_ok:
                actions[p] = tag
        plan.has_color = s.name == b'vertex' and colour_ok
    elif s.name in (b'face', b'multi_texture_face'):
        if s.name == b'multi_texture_face':
            for n in range(2):
                t, p = s.slots[n]
                if not (integer_reader(t, fmt) and p >= 0):
                    raise refuse(s, n + 1, s.props[p].value_word if p >= 0 else None, fmt, 'slot', p)
                actions[p] = 'mtf%d' % n
        for n, (ok, c, it, p) in enumerate(s.lists):
            first = n == 0
            if not ok:
                if first:
                    raise refuse(s, 1, s.props[p].value_word if p >= 0 else None, fmt, 'index list', p)
                continue
            if not integer_reader(c, fmt):
                raise refuse(s, n + 1, s.props[p].count_word, fmt, 'list count', p)
            if first:
                if not integer_reader(it, fmt):
                    raise refuse(s, n + 1, s.props[p].value_word, fmt, 'list item', p)
                actions[p] = 'index'
            else:
                if not float_reader(it, fmt):
                    raise refuse(s, n + 1, s.props[p].value_word, fmt, 'list item', p)
                actions[p] = 'list%d' % (n + 1)
    if fmt != 'Ascii':
        for n, a in enumerate(actions):
            pr = s.props[n]
            if a == 'skip' and (WIDTHS.get(pr.value_word, 0) == 0
                                or (pr.is_list and WIDTHS.get(pr.count_word, 0) == 0)):
                raise refuse(s, n + 1, pr.value_word if WIDTHS.get(pr.value_word, 0) == 0 else pr.count_word,
                             fmt, 'width')
    plan.actions = actions
    return plan


FLOAT_RE = re.compile(rb'^[+-]?(\d+\.?\d*|\.\d+)([eE][+-]?\d+)?$')
INF_NAN_RE = re.compile(rb'^[+-]?(inf|infinity|nan)$', re.I)
# Tokens outside the plain decimal forms, for a person to check against
# boost::lexical_cast<float>.
ODD_TOKENS = set()


def lexical_float(token):
    if FLOAT_RE.match(token):
        v = float(token)
        if abs(v) > 3.4028234663852886e38:
            ODD_TOKENS.add(token)
            raise Failure('bad_lexical_cast', 'bad lexical cast')
        return struct.unpack('<f', struct.pack('<f', v))[0]
    if INF_NAN_RE.match(token):
        ODD_TOKENS.add(token)
        return float(token)
    raise Failure('bad_lexical_cast', 'bad lexical cast: token %r' % token[:40])


class AsciiSource:
    def __init__(self, data, pos):
        self.d = data
        self.p = pos
        self.n = len(data)

    def _seps(self):
        while self.p < self.n and self.d[self.p] in (SP, LF, CR):
            self.p += 1

    def token(self):
        s = self.p
        while self.p < self.n and self.d[self.p] not in (SP, LF, CR):
            self.p += 1
        tok = self.d[s:self.p]
        if self.p < self.n:
            self.p += 1
        self._seps()
        return tok

    def read_float(self):
        return lexical_float(self.token())

    def read_int(self):
        s = self.p
        while self.p < self.n and 48 <= self.d[self.p] <= 57:
            self.p += 1
        tok = self.d[s:self.p]
        if self.p < self.n:
            self.p += 1
        self._seps()
        if not tok or int(tok) > 2147483647:
            raise Failure('bad_lexical_cast', 'bad lexical cast: integer at %d' % s)
        return int(tok)

    def skip_scalar(self, word, where):
        if self.p >= self.n:
            raise read_error('no token to pass over: %s' % where)
        self.token()

    def skip_list(self, count_word, value_word, where):
        c = self.read_int()
        for _ in range(c):
            self.skip_scalar(value_word, where)

    def end_record(self):
        while self.p < self.n and self.d[self.p] in (LF, CR):
            self.p += 1


INT_FORMATS = {'Char': 'b', 'UChar': 'B', 'Short': 'h', 'UShort': 'H', 'Int': 'i', 'UInt': 'i'}
WORD_FORMATS = {b'char': 'b', b'int8': 'b', b'uchar': 'B', b'uint8': 'B', b'short': 'h', b'int16': 'h',
                b'ushort': 'H', b'uint16': 'H', b'int': 'i', b'int32': 'i', b'uint': 'i', b'uint32': 'i',
                b'float': 'f', b'float32': 'f', b'double': 'd', b'float64': 'd'}


class BinarySource:
    def __init__(self, data, pos, big):
        self.d = data
        self.p = pos
        self.n = len(data)
        self.e = '>' if big else '<'

    def _take(self, code, where='value'):
        w = struct.calcsize(code)
        if self.p + w > self.n:
            raise read_error('data ends: %s at %d' % (where, self.p))
        v = struct.unpack_from(self.e + code, self.d, self.p)[0]
        self.p += w
        return v

    def read_float(self):
        return self._take('f')

    def read_int_type(self, t):
        return self._take(INT_FORMATS[t])

    def skip_scalar(self, word, where):
        w = WIDTHS[word]
        if self.p + w > self.n:
            raise read_error('data ends passing over %s' % where)
        self.p += w

    def skip_list(self, count_word, value_word, where):
        c = self._take(WORD_FORMATS[count_word], where)
        if c > 0:
            w = WIDTHS[value_word] * int(c)
            if self.p + w > self.n:
                raise read_error('data ends passing over %s' % where)
            self.p += w

    def end_record(self):
        pass


class Result:
    def __init__(self):
        self.vertices = []     # (x, y, z, colour or None)
        self.faces = []        # (indices, third list values)
        self.mt_vertices = 0
        self.mt_faces = 0
        self.error = None
        self.header = None


def read_file(data):
    r = Result()
    try:
        h = parse_header(data)
        r.header = h
        fmt = h.format
        plans = {}
        firsts = {}
        for s in h.sections:
            if s.name not in KNOWN:
                continue
            if s.name in firsts:
                # A second element of a seen name is read by the first one's driver.
                continue
            if fmt == 'Undefined' and s.count > 0:
                raise read_error('format undefined with element "%s"' % s.name.decode())
            firsts[s.name] = s
            if s.count > 0:
                plans[s.name] = build_plan(s, fmt)
        last_read = max([n for n, s in enumerate(h.sections) if s.name in KNOWN], default=-1)
        for n, s in enumerate(h.sections):
            if s.name not in KNOWN and n < last_read and fmt != 'Ascii' and s.count > 0:
                for m, pr in enumerate(s.props):
                    if WIDTHS.get(pr.value_word, 0) == 0 or (pr.is_list and WIDTHS.get(pr.count_word, 0) == 0):
                        raise refuse(s, m + 1, pr.value_word, fmt, 'width')
        if fmt == 'Ascii':
            src = AsciiSource(data, h.body)
        else:
            src = BinarySource(data, h.body, fmt == 'BinaryBigEndian')
        for n, s in enumerate(h.sections):
            if n > last_read:
                break
            if s.name not in KNOWN:
                if not s.props:
                    continue
                for _ in range(s.count):
                    for m, pr in enumerate(s.props):
                        where = '%s property %d' % (s.name.decode('latin1'), m + 1)
                        if pr.is_list:
                            src.skip_list(pr.count_word, pr.value_word, where)
                        else:
                            src.skip_scalar(pr.value_word, where)
                    src.end_record()
                continue
            first = firsts[s.name]
            if s.count <= 0:
                continue
            plan = plans.get(s.name)
            if plan is None:
                plan = plans[s.name] = build_plan(first, fmt)
            for _ in range(s.count):
                read_record(src, first, plan, r, fmt)
    except Failure as f:
        r.error = f
    return r


def read_record(src, s, plan, r, fmt):
    vals = {}
    lists = {}
    for m, pr in enumerate(s.props):
        a = plan.actions[m]
        where = '%s property %d' % (s.name.decode('latin1'), m + 1)
        if a == 'skip':
            if pr.is_list:
                src.skip_list(pr.count_word, pr.value_word, where)
            else:
                src.skip_scalar(pr.value_word, where)
            continue
        slot = {'x': 0, 'y': 1, 'z': 2, 'r': 3, 'g': 4, 'b': 5, 'mt1': 0, 'mt2': 1, 'mt3': 2,
                'mtf0': 0, 'mtf1': 1}.get(a)
        if a in ('x', 'y', 'z', 'mt2', 'mt3'):
            vals[a] = src.read_float()
        elif a in ('r', 'g', 'b', 'mt1', 'mtf0', 'mtf1'):
            t = s.slots[slot][0]
            vals[a] = src.read_int() if fmt == 'Ascii' else src.read_int_type(t)
        elif a in ('index', 'list2', 'list3'):
            n = {'index': 0, 'list2': 1, 'list3': 2}[a]
            ok, c, it, p = s.lists[n]
            cnt = src.read_int() if fmt == 'Ascii' else src.read_int_type(c)
            items = []
            for _ in range(max(cnt, 0)):
                if a == 'index':
                    items.append(src.read_int() if fmt == 'Ascii' else src.read_int_type(it))
                else:
                    items.append(src.read_float())
            lists[a] = items
    src.end_record()
    if s.name == b'vertex':
        colour = (vals['r'], vals['g'], vals['b']) if plan.has_color else None
        r.vertices.append((vals['x'], vals['y'], vals['z'], colour))
    elif s.name == b'face':
        r.faces.append((lists.get('index', []), lists.get('list3', [])))
    elif s.name == b'multi_texture_vertex':
        r.mt_vertices += 1
    else:
        r.mt_faces += 1


def convert(r):
    """What the host set holds after Transfer: counts, sums, colours."""
    indices = [i for f in r.faces for i in f[0]]
    colours = []
    for idx, third in r.faces:
        m, k = len(third), len(idx)
        if m == 0 or k == 0 or m % k:
            continue
        if m % 3 == 0:
            colours += [tuple(third[i:i + 3]) + (1.0,) for i in range(0, m, 3)]
        elif m % 4 == 0:
            colours += [tuple(third[i:i + 4]) for i in range(0, m, 4)]
    face_colours = bool(colours)
    if not face_colours:
        for v in r.vertices:
            if v[3] is not None:
                colours.append(v[3])
    added = bool(colours) and all(i < len(colours) for i in indices)
    out = {
        'n_vertices': len(r.vertices),
        'n_faces': len(r.faces),
        'n_corners': len(indices),
        'sum_x': math.fsum(v[0] for v in r.vertices),
        'sum_y': math.fsum(v[1] for v in r.vertices),
        'sum_z': math.fsum(v[2] for v in r.vertices),
        'abs_x': math.fsum(abs(v[0]) for v in r.vertices),
        'abs_y': math.fsum(abs(v[1]) for v in r.vertices),
        'abs_z': math.fsum(abs(v[2]) for v in r.vertices),
        'sum_face_indices': sum(indices),
        'n_colors': len(colours) if added else 0,
        'face_colours': face_colours and added,
    }
    if added and not face_colours:
        out['sum_r'] = float(sum(c[0] for c in colours))
        out['sum_g'] = float(sum(c[1] for c in colours))
        out['sum_b'] = float(sum(c[2] for c in colours))
    return out
