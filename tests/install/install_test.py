#!/usr/bin/env python3
"""What a host application's developer meets in an installed MorviPLY.

Usage: install_test.py BUILD_DIR

Installs BUILD_DIR into a temporary prefix and moves the prefix elsewhere, so
that nothing can lean on the paths it was installed to. Against the moved
prefix alone it then checks that
  - every file that the README or a guide quotes is quoted as it stands, and
    each program of examples/ and bindings/examples/ is quoted;
  - the README, CHANGES.md, the guides, the example programs and the
    samples are installed under share/doc/morviply, with the Javadoc of the
    jar, and the XML documentation of the assembly beside it;
  - the jar carries the library's version in its file name and manifest;
  - every command block of the installed guides that uses the installed
    prefix runs as written against the moved prefix, and prints what its
    "# ..." lines say;
  - only public headers are installed, and each compiles with nothing but the
    prefix's include folder on the include path;
  - every RUNPATH is relative to the binary's own folder ($ORIGIN);
  - the plug-in imports of the host library only the names that
    tests/plugin/HostImports.txt lists;
  - the plug-in exports its C++ entry points, CreateConverterFactory, the 19
    entry points of the C# and Java bindings and the type information of its
    read error, and nothing else of its own (instances of standard and
    Boost templates are not its own);
  - examples/ builds through find_package(MorviPLY), which finds Boost (the
    public headers include it) without the project asking, and link_plugin
    also through pkg-config, whose flags name Boost's include folder; link_plugin and load_plugin read samples/cube.ply
    and print the counts that the installed morviply reports, and
    walk_model prints each sample's points, polygons and colours as the
    installed morviply dumps them; each C++, Java and C# example, given a
    truncated binary file, a bad ASCII token, a bad header count and a
    double coordinate, prints the error's kind and place once and ends with
    status 1, without a stack trace;
  - examples/ builds with the source tree added by add_subdirectory, which
    then brings no tests along.
"""

import concurrent.futures
import json
import os
import re
import shutil
import subprocess
import sys
import tempfile
import zipfile
from pathlib import Path

SOURCE = Path(__file__).resolve().parents[2]
SAMPLE = SOURCE / "samples" / "cube.ply"
JOBS = "6"

# The plug-in's exported names, C++ ones demangled: the list every export
# check reads.
ENTRY_POINTS = {
    line for line in (SOURCE / "tests" / "plugin" / "EntryPoints.txt").read_text().splitlines()
    if line and not line.startswith("#")
}
# What the plug-in may import from the host library, by function name
# without parameters: the list every import check reads.
HOST_IMPORTS = {
    line.split("(")[0]
    for line in (SOURCE / "tests" / "plugin" / "HostImports.txt").read_text().splitlines()
    if line and not line.startswith("#")
}
ERROR_CLASS = "morvi::internal::PLYRM_ReadError"
ERROR_TYPE_DATA = {f"typeinfo for {ERROR_CLASS}", f"typeinfo name for {ERROR_CLASS}",
                   f"vtable for {ERROR_CLASS}"}
# Names of the standard library and Boost are not the plug-in's own: their
# headers give their templates default visibility, so the plug-in exports the
# instances it makes, among them the type data of the exceptions it lets pass
# (boost::bad_lexical_cast ...), which the host must be able to catch too.
FOREIGN_NAMESPACES = ("std::", "boost::", "__gnu_cxx::")


def qualified_name(demangled):
    """The name of a demangled symbol without its parameters, the return type
    of a function template or the words before it ("typeinfo for ...")."""
    depth, start = 0, 0
    text = demangled.replace("(anonymous namespace)", "{anonymous}")
    for i, char in enumerate(text):
        if char == "<":
            depth += 1
        elif char == ">":
            depth -= 1
        elif depth == 0 and char == "(":
            return text[start:i]
        elif depth == 0 and char == " ":
            start = i + 1
    return text[start:]

failures = []


def fail(message):
    failures.append(message)
    print(f"FAILED: {message}", file=sys.stderr)


def run(command, **kwargs):
    """Runs a command with a clean library path; its output, or None when it fails."""
    env = dict(os.environ)
    env.pop("LD_LIBRARY_PATH", None)
    env.update(kwargs.pop("env", {}))
    result = subprocess.run([str(c) for c in command], capture_output=True, text=True, env=env,
                            **kwargs)
    if result.returncode != 0:
        fail(f"{' '.join(map(str, command))} ended with {result.returncode}:\n"
             f"{result.stdout}{result.stderr}")
        return None
    return result.stdout


def guides():
    """The README, the guides beside it and every page the README links to:
    what is installed under share/doc/morviply, in the same places."""
    readme = SOURCE / "README.md"
    linked = {SOURCE / link for link in re.findall(r"\]\(([^)#:]+\.md)\)", readme.read_text())}
    return sorted({readme, *(SOURCE / "docs").glob("*.md"), *linked})


def check_quoted_code():
    """A code block after a line naming a file of the tree, as in
    "`examples/link_plugin.cpp`:", is that file as it stands; each file of
    examples/ and bindings/examples/ is shown so somewhere."""
    quoted = set()
    for guide in guides():
        text = guide.read_text()
        for name, block in re.findall(r"^`([^`\n]+)`:\n+```[a-z]*\n(.*?)^```", text, re.S | re.M):
            source = SOURCE / name
            quoted.add(name)
            if not source.is_file():
                fail(f"{guide.relative_to(SOURCE)} quotes {name}, which is no file")
            elif block != source.read_text():
                fail(f"{guide.relative_to(SOURCE)}'s {name} differs from the file")
    for folder in ("examples", "bindings/examples"):
        for source in sorted((SOURCE / folder).iterdir()):
            if f"{folder}/{source.name}" not in quoted:
                fail(f"no guide shows {folder}/{source.name}")


def check_docs_installed(prefix):
    """The guides and the example programs are installed as they stand, and
    the API documentation of the jar and of the assembly beside them."""
    docs = prefix / "share" / "doc" / "morviply"
    programs = [path for folder in ("examples", "bindings/examples", "samples")
                for path in sorted((SOURCE / folder).iterdir())]
    for source in [*guides(), SOURCE / "CHANGES.md", *programs]:
        name = source.relative_to(SOURCE)
        installed = docs / name
        if not installed.is_file():
            fail(f"{name} is not installed in share/doc/morviply")
        elif installed.read_bytes() != source.read_bytes():
            fail(f"the installed {name} differs from the source")
    if (prefix / "share" / "java" / "morviply.jar").exists():
        for page in ("index.html", "morvi/PLY_Reader.html", "morvi/ModelData_IndexedTriangleSet.html"):
            if not (docs / "java" / page).is_file():
                fail(f"the Javadoc's {page} is not installed in share/doc/morviply/java")
    assembly = prefix / "lib" / "MorviPLY.Net.dll"
    if assembly.exists():
        documentation = assembly.with_suffix(".xml")
        if not documentation.is_file():
            fail("MorviPLY.Net.xml is not installed beside the assembly")
        elif "T:morvi.PLY_Reader" not in documentation.read_text():
            fail("MorviPLY.Net.xml does not document morvi.PLY_Reader")


def project_version():
    project = (SOURCE / "CMakeLists.txt").read_text()
    return re.search(r"project\(MorviPLY VERSION ([0-9.]+)", project).group(1)


def check_jar_version(prefix):
    """A Java user tells the jar's version by its file name and manifest."""
    java = prefix / "share" / "java"
    if not (java / "morviply.jar").exists():
        return
    version = project_version()
    versioned = java / f"morviply-{version}.jar"
    if not versioned.is_file():
        fail(f"share/java/{versioned.name} is not installed")
        return
    with zipfile.ZipFile(versioned) as jar:
        manifest = jar.read("META-INF/MANIFEST.MF").decode()
    if f"Implementation-Version: {version}" not in manifest.splitlines():
        fail(f"the jar's manifest gives no Implementation-Version {version}:\n{manifest}")


def check_headers(prefix):
    include = prefix / "include"
    headers = sorted(p.relative_to(include) for p in include.rglob("*") if p.is_file())
    for header in headers:
        public = SOURCE / "include" / header if header.parent == Path(".") else None
        host = SOURCE / "src" / header if header.parent == Path("host") else None
        if not ((public and public.exists()) or (host and host.exists())):
            fail(f"include/{header} is installed but is no public header")

    def compile_alone(header):
        return header, subprocess.run(
            ["g++", "-std=c++17", "-fsyntax-only", "-Wall", f"-I{include}", "-x", "c++", "-"],
            input=f'#include "{header.as_posix()}"\n', capture_output=True, text=True)

    with concurrent.futures.ThreadPoolExecutor(int(JOBS)) as pool:
        for header, result in pool.map(compile_alone, headers):
            if result.returncode != 0:
                fail(f"include/{header} does not compile on its own:\n{result.stderr}")
    if not headers:
        fail("no header is installed")


def elf_files(prefix):
    for folder in ("bin", "lib"):
        for path in sorted((prefix / folder).glob("*")):
            if path.is_file() and not path.is_symlink() and path.read_bytes()[:4] == b"\x7fELF":
                yield path


def check_runpaths(prefix):
    for path in elf_files(prefix):
        dynamic = run(["readelf", "-d", path]) or ""
        for kind, value in re.findall(r"\((RUNPATH|RPATH)\)\s+Library r\w*path: \[(.*)\]", dynamic):
            for entry in value.split(":"):
                if not entry.startswith("$ORIGIN"):
                    fail(f"{path.relative_to(prefix)} has the {kind} entry '{entry}'")


def check_exports(plugin):
    symbols = run(["nm", "-D", "--defined-only", plugin]) or ""
    demangled = run(["c++filt"], input=symbols) or ""
    names = set()
    for raw, line in zip(symbols.splitlines(), demangled.splitlines()):
        fields = raw.split(maxsplit=2)
        if len(fields) < 3:
            continue
        name = line.split(maxsplit=2)[2]
        names.add(name)
        if (name in ENTRY_POINTS or name in ERROR_TYPE_DATA
                or qualified_name(name).startswith(FOREIGN_NAMESPACES)):
            continue
        fail(f"the plug-in exports {name}")
    for name in sorted(ENTRY_POINTS | ERROR_TYPE_DATA):
        if name not in names:
            fail(f"the plug-in does not export {name}")


def check_host_imports(plugin, host):
    """The installed plug-in imports of the installed host library only the
    listed names."""
    defined = {line.split()[-1] for line in (run(["nm", "-D", "--defined-only", host]) or "").splitlines()
               if line.strip()}
    imported = [line.split()[-1].split("@")[0]
                for line in (run(["nm", "-D", "--undefined-only", plugin]) or "").splitlines()
                if line.strip()]
    from_host = [name for name in imported if name in defined]
    if not from_host:
        fail(f"the plug-in imports nothing from {host.name}")
        return
    demangled = (run(["c++filt"], input="\n".join(from_host) + "\n") or "").splitlines()
    for name in demangled:
        if name.split("(")[0] not in HOST_IMPORTS:
            fail(f"the plug-in imports {name} from the host library, which HostImports.txt does not list")


def expected_counts(prefix):
    """The counts that the installed command-line host reports for the sample."""
    output = run([prefix / "bin" / "morviply", "--json", "--no-progress", SAMPLE])
    if output is None:
        return None
    report = json.loads(output.splitlines()[0])
    return f"points {report['points']}\npolygons {report['polygons']}\ncolours {report['colors']}\n"


def expected_walk(prefix, sample):
    """What walk_model prints for a sample, from the model data that the
    installed command-line host dumps; numbers as C++ streams print them."""
    output = run([prefix / "bin" / "morviply", "--json", "--dump", "--no-progress", sample])
    if output is None:
        return None
    report = json.loads(output.splitlines()[0])
    number = lambda values: " ".join(format(v, "g") for v in values)
    lines = [f"point {i}: {number(p)}" for i, p in enumerate(report["point_data"])]
    corner = 0
    for i, polygon in enumerate(report["polygon_data"]):
        line = f"polygon {i}: points {' '.join(map(str, polygon))}"
        if report["color_indices"]:
            colors = report["color_indices"][corner:corner + len(polygon)]
            line += "; colours" + "".join(f" ({number(report['color_data'][c])})" for c in colors)
        corner += len(polygon)
        lines.append(line)
    return "".join(f"{line}\n" for line in lines)


def check_program(command, expected):
    output = run(command)
    if output is not None and output != expected:
        fail(f"{command[0]} printed\n{output}instead of\n{expected}")


# The commonest failures a program meets, with the kind each must tell.
XYZ = b"property float x\nproperty float y\nproperty float z\n"
BROKEN_FILES = {
    "truncated-binary.ply": (b"ply\nformat binary_little_endian 1.0\nelement vertex 2\n" + XYZ
                             + b"end_header\n" + bytes(16), "data ends early"),
    "bad-token.ply": (b"ply\nformat ascii 1.0\nelement vertex 1\n" + XYZ + b"end_header\n0 x 0\n",
                      "malformed value"),
    "bad-count.ply": (b"ply\nformat ascii 1.0\nelement vertex x\n" + XYZ + b"end_header\n0 0 0\n",
                      "malformed header"),
    "double-coordinate.ply": (b"ply\nformat ascii 1.0\nelement vertex 1\nproperty double x\n"
                              b"property float y\nproperty float z\nend_header\n0 0 0\n", "unsupported type"),
}


def write_broken_files(work):
    folder = work / "broken"
    folder.mkdir()
    for name, (content, _) in BROKEN_FILES.items():
        (folder / name).write_bytes(content)
    return folder


def check_tells_errors(command, folder, env=None):
    """`command FILE` on each broken file: one line on standard error, the
    file, the kind and the place, then the message; status 1, and no stack
    trace."""
    for name, (_, kind) in BROKEN_FILES.items():
        path = folder / name
        clean = {key: value for key, value in os.environ.items() if key != "LD_LIBRARY_PATH"}
        result = subprocess.run([*map(str, command), str(path)], capture_output=True, text=True,
                                env={**clean, **(env or {})})
        lines = result.stderr.splitlines()
        told = (result.returncode == 1 and len(lines) == 1 and lines[0].startswith(f"{path}: {kind}")
                and lines[0].count("byte offset") <= 1 and "Exception" not in lines[0])
        if not told:
            fail(f"{Path(str(command[-1])).name} on {name} ended with {result.returncode} and printed:\n"
                 f"{result.stderr}")


def guide_blocks(prefix):
    """The shell blocks of the installed guides that use the installed
    prefix, each with the lines of output its "# ..." lines promise; the
    README's own build and install are not among them."""
    docs = prefix / "share" / "doc" / "morviply"
    for guide in sorted(docs.rglob("*.md")):
        for block in re.findall(r"^```sh\n(.*?)^```", guide.read_text(), re.S | re.M):
            if "/opt/morviply" not in block or "cmake --install" in block:
                continue
            promised = [line[2:] for line in block.splitlines() if line.startswith("# ")]
            yield guide.relative_to(docs), block.replace("/opt/morviply", str(prefix)), promised


def check_guide_commands(prefix, work):
    """Runs each block in one folder, so that a later check finds what the
    blocks built there; a block for the jar or the assembly runs where the
    build made it."""
    folder = work / "guides"
    folder.mkdir()
    for guide, block, promised in guide_blocks(prefix):
        needs = [part for part in ("share/java/morviply.jar", "lib/MorviPLY.Net.dll") if part in block]
        if any(not (prefix / part).exists() for part in needs):
            continue
        output = run(["bash", "-e", "-c", block], cwd=folder)
        for line in promised:
            if output is not None and line not in output:
                fail(f"{guide}: a block printed\n{output}without '{line}'")
    return folder


def main():
    build = Path(sys.argv[1]).resolve()
    with tempfile.TemporaryDirectory() as temporary:
        work = Path(temporary)
        if run(["cmake", "--install", build, "--prefix", work / "installed"]) is None:
            return 1
        prefix = work / "moved"
        shutil.move(work / "installed", prefix)

        check_quoted_code()
        check_docs_installed(prefix)
        check_jar_version(prefix)
        check_headers(prefix)
        check_runpaths(prefix)
        soname = re.search(r"\(SONAME\)\s+Library soname: \[(.*)\]",
                           run(["readelf", "-d", prefix / "lib" / "libMorviPLY.so"]) or "")
        plugin = prefix / "lib" / (soname.group(1) if soname else "libMorviPLY.so")
        check_exports(plugin)
        check_host_imports(plugin, prefix / "lib" / "libMorviCore.so")
        expected = expected_counts(prefix)
        broken = write_broken_files(work)

        examples = work / "examples"
        configured = run(["cmake", "-S", SOURCE / "examples", "-B", examples,
                          f"-DCMAKE_PREFIX_PATH={prefix}",
                          "-DCMAKE_FIND_USE_PACKAGE_REGISTRY=OFF",
                          "-DCMAKE_FIND_USE_SYSTEM_PACKAGE_REGISTRY=OFF",
                          "-DCMAKE_CXX_FLAGS=-Wall -Wextra -Werror"])
        if configured is not None:
            cache = (examples / "CMakeCache.txt").read_text()
            found = re.search(r"^MorviPLY_DIR:PATH=(.*)$", cache, re.M)
            if not found or not Path(found.group(1)).resolve().is_relative_to(prefix.resolve()):
                fail(f"find_package(MorviPLY) found {found and found.group(1)}, not the moved prefix")
            boost = re.search(r"^Boost_DIR:PATH=(.*)$", cache, re.M)
            if not boost or boost.group(1).endswith("NOTFOUND"):
                fail("find_package(MorviPLY) did not find Boost, which its headers include")
            if run(["cmake", "--build", examples, "-j", JOBS]) is not None and expected:
                check_program([examples / "link_plugin", SAMPLE], expected)
                check_program([examples / "load_plugin", plugin, SAMPLE], expected)
                for sample in sorted((SOURCE / "samples").glob("*.ply")):
                    check_program([examples / "walk_model", sample], expected_walk(prefix, sample))
                check_tells_errors([examples / "link_plugin"], broken)
                check_tells_errors([examples / "load_plugin", plugin], broken)
                check_tells_errors([examples / "walk_model"], broken)

        # The guides' commands, as written; the Java and C# programs they
        # build then meet the broken files.
        built = check_guide_commands(prefix, work)
        jar = prefix / "share" / "java" / "morviply.jar"
        if (built / "Counts.class").exists():
            check_tells_errors(["java", "-cp", f"{jar}:{built}", "Counts"], broken)
        if (built / "Counts.exe").exists():
            check_tells_errors(["mono", built / "Counts.exe"], broken, {"MONO_PATH": str(prefix / "lib")})

        pkg_config = {"PKG_CONFIG_LIBDIR": str(prefix / "lib" / "pkgconfig"), "PKG_CONFIG_PATH": ""}
        boost_include = re.search(r"^Boost_INCLUDE_DIR:\w+=(.*)$", (build / "CMakeCache.txt").read_text(), re.M)
        # pkg-config leaves a system folder out unless asked to keep it.
        all_flags = run(["pkg-config", "--cflags", "morviply"],
                        env={**pkg_config, "PKG_CONFIG_ALLOW_SYSTEM_CFLAGS": "1"}) or ""
        if boost_include and f"-I{boost_include.group(1)}" not in all_flags.split():
            fail(f"morviply.pc does not name Boost's include folder {boost_include.group(1)}: {all_flags}")
        flags = run(["pkg-config", "--cflags", "--libs", "morviply"], env=pkg_config)
        if flags is not None:
            program = work / "link_plugin_pc"
            if run(["g++", "-std=c++17", "-Wall", "-Werror", SOURCE / "examples" / "link_plugin.cpp",
                    *flags.split(), f"-Wl,-rpath,{prefix / 'lib'}", "-o", program]) is not None \
                    and expected:
                check_program([program, SAMPLE], expected)

        # The source tree inside another project: the libraries, no tests.
        nested = work / "nested"
        if run(["cmake", "-S", SOURCE / "examples", "-B", nested,
                f"-DMORVIPLY_SOURCE_DIR={SOURCE}"]) is not None \
                and run(["cmake", "--build", nested, "-j", JOBS]) is not None and expected:
            check_program([nested / "link_plugin", SAMPLE], expected)
            listed = run(["ctest", "--test-dir", nested, "-N"]) or ""
            if "Total Tests: 0" not in listed:
                fail(f"added with add_subdirectory, the tree brings tests along:\n{listed}")

    if failures:
        print(f"install test: {len(failures)} check(s) failed", file=sys.stderr)
        return 1
    print("install test: passed")
    return 0


if __name__ == "__main__":
    sys.exit(main())
