#!/usr/bin/python3
"""Tests of tools/lint/coawait on small C++ sources."""
import pathlib
import runpy
import tempfile
import textwrap
import types
import unittest

HERE = pathlib.Path(__file__).resolve().parent
# The checker is a script without a .py name: run its definitions and use them by name.
coawait = types.SimpleNamespace(**runpy.run_path(str(HERE / 'coawait')))


def found(source):
    return [what for _, _, what in coawait.findings(textwrap.dedent(source))]


LAMBDA, BRACED = 'a lambda', 'a braced temporary'

FLAGGED = [
    ('a lambda with captures', 'co_await offMain([path] { return read(path); });', [LAMBDA]),
    ('a lambda without captures', 'co_await offMain([] {});', [LAMBDA]),
    ('a coroutine lambda among other arguments',
     'auto v = co_await withTimeLimit(5, text, [x]() -> Task<> { co_return; }, abandon);', [LAMBDA]),
    ('a mutable lambda', 'co_await f([n]() mutable { ++n; });', [LAMBDA]),
    ('a template lambda', 'co_await f([]<typename T>(T t) { return t; });', [LAMBDA]),
    ('a lambda over several lines', '''
        co_await offMain([name = path.constData()] {
            return ::open(name, O_RDONLY);
        });''', [LAMBDA]),
    ('a typed braced temporary', 'co_await f(Foo{1, 2});', [BRACED]),
    ('an empty braced argument', 'co_await session.listContents(1, 100, std::nullopt, {});', [BRACED]),
    ('a braced temporary used at once', 'co_await location.write(Manifest{}.encode(), file);', [BRACED]),
    ('a template type braced', 'co_return co_await g(std::vector<int>{1});', [BRACED]),
    ('one finding for nested braces', 'co_await f(Foo{Bar{1}, {2}});', [BRACED]),
    ('a lambda inside an if condition', 'if (co_await f([] { return 1; })) { g(); }', [LAMBDA]),
    ('a lambda later in the full expression', 'x = co_await f() + h([] { return 2; });', [LAMBDA]),
    ('a lambda earlier in the full expression', 'use([] { return 2; }, co_await f());', [LAMBDA]),
    ('a lambda with parameters earlier', 'use([x](int a) mutable -> int { return a; }, co_await f());', [LAMBDA]),
    ('a braced temporary earlier', 'use(Foo{1}, co_await f());', [BRACED]),
    ('nested co_awaits count once', 'co_await f(co_await g([] {}));', [LAMBDA]),
    ('a braced temporary in a range-for range', 'for (auto x : co_await list(Query{})) { g(); }', [BRACED]),
    ('both kinds', 'co_await race(Limit{5}, [t] { return t; });', [BRACED, LAMBDA]),
]

NOT_FLAGGED = [
    ('a named lambda moved in', 'auto work = [path] { return read(path); };\nco_await offMain(std::move(work));'),
    ('a subscript', 'co_await f(items[0]);'),
    ('a subscript then a call', 'co_await f(items[i](1));'),
    ('two subscripts', 'co_await f(a[i][j]);'),
    ('a line comment', '// co_await f([] {});\ng();'),
    ('a block comment', '/* co_await f({});\n   co_await g([] {}); */ h();'),
    ('a string literal', 'auto s = "co_await f([] {})"; co_await g(s);'),
    ('a string with an escaped quote', 'co_await log("say \\"{\\" [x]{}"); '),
    ('a raw string', 'auto s = R"x(co_await f({}) )" [] {} )x"; co_await g(s);'),
    ('a character literal', "char c = '['; co_await f(c, '{', '\\'');"),
    ('digit separators', "co_await f(1'000'000, 0x1'F);"),
    ('the body of an if', 'if (co_await ready()) { auto l = [] {}; use(Foo{}); }'),
    ('the body of a while', 'while (co_await next()) { step({}); }'),
    ('a switch', 'switch (co_await kind()) { case 1: use({}); break; }'),
    ('the next statement', 'co_await f(); auto l = [] {}; Foo x{1};'),
    ('the statement before', 'auto l = [] {}; Foo x{1}; co_await f();'),
    ('a lambda in an earlier condition', 'if (any(v, [](int i) { return i; })) co_await f();'),
    ('an earlier block and its else', 'if (x) { g({}); } else co_await f();'),
    ('an earlier if block', 'if (x) { g({}); }\nco_await f();'),
    ('an earlier try and catch', 'try { g({}); } catch (...) { h([] {}); }\nco_await f();'),
    ('an earlier block after a label', 'case 1: { g({}); }\nco_await f();'),
    ('a structured binding', 'auto [a, b] = co_await f();'),
    ('an attribute', '[[maybe_unused]] auto v = co_await f();'),
    ('a coroutine lambda holding the co_await', 'auto t = [](int x) -> Task<> { co_await f(x); }(1);'),
    ('a function body', 'QCoro::Task<> Foo::bar()\n{\n    co_await x;\n}'),
    ('a preprocessor line', '#define AWAIT(x) co_await f({x}, [] {})\nco_await g();'),
    ('a continued preprocessor line', '#define AWAIT(x) \\\n    co_await f({x})\nco_await g();'),
    ('an awaiter built with parentheses', 'co_return co_await detail::OffMainAwaiter<Work>(work);'),
    ('operator co_await', 'auto operator co_await() { return Awaiter{this}; }'),
]


class Findings(unittest.TestCase):
    def test_flagged(self):
        for name, source, expected in FLAGGED:
            with self.subTest(name):
                self.assertEqual(found(source), expected, source)

    def test_not_flagged(self):
        for name, source in NOT_FLAGGED:
            with self.subTest(name):
                self.assertEqual(found(source), [], source)

    def test_the_place_is_that_of_the_temporary(self):
        source = 'void f()\n{\n    co_await offMain(\n        [x] { return x; });\n}\n'
        self.assertEqual(coawait.findings(source), [(4, 9, LAMBDA)])


class AllowList(unittest.TestCase):
    def setUp(self):
        self.root = pathlib.Path(self.enterContext(tempfile.TemporaryDirectory()))
        (self.root / 'tests').mkdir()
        (self.root / 'tests/A.cpp').write_text('Task<> a()\n{\n    co_await offMain([] { return 1; });\n}\n')
        (self.root / 'build').mkdir()
        (self.root / 'build/B.cpp').write_text('co_await f({});\n')

    def allowed(self, text):
        path = self.root / 'allowed.txt'
        path.write_text(text)
        return coawait.read_allowed(path)

    def test_a_finding_fails_and_names_its_place(self):
        faults = coawait.check(self.root, [])
        self.assertEqual(len(faults), 1)
        self.assertTrue(faults[0].startswith('tests/A.cpp:3:22: a lambda inside a co_await expression'), faults)

    def test_an_entry_with_its_reason_lets_the_line_pass(self):
        entries = self.allowed('# comment\ntests/A.cpp | offMain([] { return 1; }) | it captures nothing\n')
        self.assertEqual(coawait.check(self.root, entries), [])

    def test_an_entry_that_matches_nothing_fails(self):
        entries = self.allowed('tests/A.cpp | offMain([] { return 1; }) | captures nothing\n'
                               'tests/Gone.cpp | offMain([] {}) | was here once\n')
        faults = coawait.check(self.root, entries)
        self.assertEqual(len(faults), 1)
        self.assertIn('tests/Gone.cpp', faults[0])

    def test_an_entry_without_a_reason_is_refused(self):
        for text in ('tests/A.cpp | offMain([] { return 1; })\n', 'tests/A.cpp | offMain([] { return 1; }) |\n'):
            with self.subTest(text):
                with self.assertRaises(ValueError):
                    self.allowed(text)


if __name__ == '__main__':
    unittest.main()
