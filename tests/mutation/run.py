#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Seeds faults into the layer's, the windows' and the quiz's sources one at a time, and runs the
tests that can catch each.

Every worker keeps its own copy of the sources and its own build folder under the work folder
(build-mutants/ by default), so the worktree is never touched and a later run rebuilds only what
changed. A mutant is written into the copy, ninja rebuilds the object it touches and relinks,
and the tests that link that code run one after another until one fails (caught), one runs past
its limit (caught by time-out) or all pass (survived). A mutant whose object comes out the same
as the unmutated one needs no test run: it is the same program. The copy is restored after each
mutant, and on any exit.
"""

import argparse
import collections
import concurrent.futures
import hashlib
import json
import os
import pathlib
import re
import shutil
import signal
import subprocess
import sys
import threading
import time

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent))
import mutants as mutant_finder  # noqa: E402

SOURCE_ROOTS = ("formlib", "windows", "quiz")
# The tests that link each library; the order says which are tried first.
TESTS_FOR = {
    "quiz": r"^(quiz|windows_|e2e)",
    "windows": r"^(windows_|e2e)",
    "formlib": r"^(formlib_|windows_|e2e)",
}
# Left out unless asked for: they start desktops or screen readers and take the longest.
DEFAULT_EXCLUDE = r"^(e2e_orca|e2e_wayland_|e2e_screenreader|formlib_nameless_form_does_not_compile)"
CAUGHT = ("killed", "timeout")


def parse_arguments():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0].replace("\n", " "))
    parser.add_argument("files", nargs="*", help="sources to mutate (default: all of "
                        + ", ".join(SOURCE_ROOTS) + ")")
    parser.add_argument("--diff", metavar="BASE",
                        help="only lines that changed between BASE and the working tree")
    parser.add_argument("--budget", type=float, metavar="SECONDS",
                        help="start no mutant after this long; report what was done")
    parser.add_argument("--workers", type=int, default=3)
    parser.add_argument("--jobs", type=int, default=3,
                        help="compile jobs running at once over all workers (default 3)")
    parser.add_argument("--work", type=pathlib.Path, help="work folder (default build-mutants/)")
    parser.add_argument("--exclude", default=DEFAULT_EXCLUDE, help="tests left out (a regex)")
    parser.add_argument("--results", type=pathlib.Path,
                        help="where the results go as JSON (default WORK/results.json)")
    parser.add_argument("--at", action="append", default=[], metavar="FILE:LINE",
                        help="only the mutants of this line (repeatable)")
    parser.add_argument("--survivors-of", type=pathlib.Path, metavar="RESULTS", action="append",
                        help="run again only the survivors of an earlier run's results; given "
                        "again, a later run's outcomes stand for the sources it ran")
    parser.add_argument("--with-timeouts", action="store_true",
                        help="with --survivors-of, also the mutants it caught by time-out: a "
                        "loaded machine can make a test overrun")
    parser.add_argument("--equivalent", type=pathlib.Path,
                        default=pathlib.Path(__file__).resolve().parent / "equivalent.txt",
                        help="survivors judged equivalent (see the file)")
    parser.add_argument("--fail-on-survivor", action="store_true",
                        help="exit 1 when a survivor is not listed as equivalent")
    parser.add_argument("--keep-timings", action="store_true",
                        help="reuse the unmutated tests' times kept in the work folder by an "
                        "earlier run with this option, timing only the tests it did not time")
    parser.add_argument("--list", action="store_true", help="only list the mutants")
    return parser.parse_args()


def git(project, *arguments):
    return subprocess.run(["git", "-C", str(project), *arguments], check=True,
                          capture_output=True, text=True).stdout


def changed_lines(project, base):
    """Per file, the line numbers in the working tree that differ from base."""
    lines = collections.defaultdict(set)
    current = None
    for row in git(project, "diff", "-U0", "--no-color", base, "--", *SOURCE_ROOTS).splitlines():
        if row.startswith("+++ "):
            current = row[6:] if row.startswith("+++ b/") else None
        elif row.startswith("@@") and current:
            match = re.match(r"@@ -\S+ \+(\d+)(?:,(\d+))? @@", row)
            first, count = int(match.group(1)), int(match.group(2) or 1)
            lines[current].update(range(first, first + count))
    return lines


def chosen_files(project, arguments):
    tracked = git(project, "ls-files", "-co", "--exclude-standard", *SOURCE_ROOTS).split()
    sources = [f for f in tracked if f.endswith(".cpp")]
    if arguments.files:
        wanted = [str(pathlib.Path(f).resolve().relative_to(project)) for f in arguments.files]
        sources = [f for f in sources if any(f == w or f.startswith(w.rstrip("/") + "/")
                                             for w in wanted)]
    # The quiz and the windows first: a budget then leaves out part of the layer only.
    return sorted(sources, key=lambda f: (-SOURCE_ROOTS.index(f.split("/")[0]), f))


def digest(text):
    return hashlib.sha256(text.encode()).hexdigest()


def sources_of(project, results):
    """Each source's digest as an earlier run found it."""
    if "sources" in results:
        return results["sources"]
    # Results kept before the digests were: the sources of their commit.
    commit = results["commit"].split()[0]
    found = {}
    for name in results["files"]:
        shown = subprocess.run(["git", "-C", str(project), "show", f"{commit}:{name}"],
                               capture_output=True, text=True)
        if shown.returncode == 0:
            found[name] = digest(shown.stdout)
    return found


def earlier_results(project, paths):
    """Earlier runs' results as one: for each source, the outcomes of the last run that ran it."""
    rows, sources, files = {}, {}, set()
    for path in paths:
        results = json.loads(path.read_text())
        ran = set(results.get("ran", results["files"]))
        found = sources_of(project, results)
        for name in ran:
            rows[name] = []
            sources[name] = found.get(name)
        for row in results["mutants"]:
            if row["file"] in ran:
                rows[row["file"]].append(row)
        files |= set(results["files"])
    return {"mutants": [row for name in sorted(rows) for row in rows[name]],
            "sources": sources, "files": sorted(files)}


def equivalent_keys(path):
    """Rows 'FILE<TAB>LINE BEFORE<TAB>LINE<TAB>CHANGE<TAB>WHY', the lines trimmed, # for comments.

    The line before tells apart two equal lines of one file."""
    keys = set()
    if path.exists():
        for row in path.read_text().splitlines():
            if row.strip() and not row.startswith("#"):
                keys.add(tuple(part.strip() for part in row.split("\t")[:4]))
    return keys


def equivalence_key(mutant, text):
    lines = text.splitlines()
    before = next((line.strip() for line in reversed(lines[: mutant.line - 1]) if line.strip()), "")
    return (mutant.path, before, lines[mutant.line - 1].strip(), mutant.describe())


class Worker:
    """One copy of the sources with its own build folder."""

    def __init__(self, project, folder, jobs_gate):
        self.project = project
        self.source = folder / "source"
        self.build = folder / "build"
        self.jobs_gate = jobs_gate

    def sync(self, files):
        """Brings the copy to the worktree's state, touching only files that differ."""
        for name in files:
            origin, copy = self.project / name, self.source / name
            if not origin.is_file():
                continue
            data = origin.read_bytes()
            if not copy.exists() or copy.read_bytes() != data:
                copy.parent.mkdir(parents=True, exist_ok=True)
                copy.write_bytes(data)
                shutil.copymode(origin, copy)

    def configure(self):
        if (self.build / "build.ninja").exists():
            return
        # No debug information: objects then compare equal when the code is the same, and
        # build faster.
        subprocess.run(["cmake", "-S", str(self.source), "-B", str(self.build), "-G", "Ninja",
                        "-DCMAKE_BUILD_TYPE=RelWithDebInfo",
                        "-DCMAKE_CXX_FLAGS_RELWITHDEBINFO=-O1 -DNDEBUG"],
                       check=True, stdout=subprocess.DEVNULL)

    def ninja(self, jobs, *targets):
        with self.jobs_gate(jobs):
            done = subprocess.run(["ninja", "-C", str(self.build), f"-j{jobs}", *targets],
                                  stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True)
        return done.returncode == 0, done.stdout

    def objects_of(self, name):
        """The object files built from one source."""
        suffix = "/" + pathlib.PurePath(name).name + ".o"
        folder = str(pathlib.PurePath(name).parent) + "/"
        out = subprocess.run(["ninja", "-C", str(self.build), "-t", "targets", "all"],
                             capture_output=True, text=True, check=True).stdout
        # A library's object sits under the source's folder; a test that compiles the source
        # itself has it under its own folder, by the source's whole path.
        targets = [row.split(":")[0] for row in out.splitlines()]
        return sorted(t for t in targets if t.startswith(folder) and t.endswith(suffix)
                      or t.endswith("/" + name + ".o"))

    def object_digest(self, objects):
        digest = hashlib.sha256()
        for name in objects:
            digest.update((self.build / name).read_bytes())
        return digest.hexdigest()


class JobsGate:
    """At most N compile jobs over all workers at once."""

    def __init__(self, total):
        self.total = total
        self.free = total
        self.condition = threading.Condition()

    def __call__(self, jobs):
        gate = self

        class Held:
            def __enter__(self):
                with gate.condition:
                    gate.condition.wait_for(lambda: gate.free >= jobs)
                    gate.free -= jobs

            def __exit__(self, *exc):
                with gate.condition:
                    gate.free += jobs
                    gate.condition.notify_all()

        return Held()


def list_tests(build):
    """Each test's name and the programs of the build that it runs, as ninja targets."""
    shown = json.loads(subprocess.run(["ctest", "--test-dir", str(build), "--show-only=json-v1"],
                                      capture_output=True, text=True, check=True).stdout)
    tests = {}
    for test in shown["tests"]:
        programs = [str(pathlib.Path(word).relative_to(build)) for word in test.get("command", [])
                    if pathlib.Path(word).is_relative_to(build)]
        tests[test["name"]] = programs
    return tests


def run_test(build, name, limit):
    """'passed', 'failed' or 'timeout'; the test's whole process group ends at its limit."""
    process = subprocess.Popen(["ctest", "--test-dir", str(build), "-R", f"^{re.escape(name)}$",
                                "--timeout", str(int(limit) + 5)],
                               stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
                               start_new_session=True)
    try:
        return "passed" if process.wait(timeout=limit) == 0 else "failed"
    except subprocess.TimeoutExpired:
        os.killpg(process.pid, signal.SIGKILL)
        process.wait()
        return "timeout"


class Run:
    def __init__(self, arguments, project):
        self.arguments = arguments
        self.project = project
        self.work = arguments.work or project / "build-mutants"
        self.deadline = None
        gate = JobsGate(arguments.jobs)
        self.workers = [Worker(project, self.work / f"worker-{k}", gate)
                        for k in range(max(1, arguments.workers))]
        self.limits = {}
        self.kills = collections.Counter()  # (source, test) -> mutants caught, to try it first
        self.lock = threading.Lock()
        self.interrupted = False
        self.equivalent = equivalent_keys(arguments.equivalent)

    def prepare(self, files):
        tracked = git(self.project, "ls-files", "-co", "--exclude-standard").split()
        for worker in self.workers:
            worker.sync(tracked)
            worker.configure()
            built, log = worker.ninja(self.arguments.jobs)
            if not built:
                sys.exit(f"the unmutated sources do not build:\n{log[-3000:]}")
        first = self.workers[0]
        self.programs = list_tests(first.build)
        names = [n for n in self.programs if not re.search(self.arguments.exclude, n)]
        kept = self.work / "timings.json"
        if self.arguments.keep_timings and kept.exists():
            self.limits = {n: t for n, t in json.loads(kept.read_text()).items() if n in names}
        untimed = [n for n in names if n not in self.limits]
        print(f"timing {len(untimed)} tests on the unmutated build", flush=True)
        for name in untimed:
            started = time.monotonic()
            if run_test(first.build, name, 600) != "passed":
                print(f"  {name} fails unmutated; left out", flush=True)
                continue
            # A few times the normal time, so that a hang counts as caught by time-out.
            self.limits[name] = 3 * (time.monotonic() - started) + 10
        if self.arguments.keep_timings:
            kept.write_text(json.dumps(self.limits, indent=1))
        self.objects = {name: first.objects_of(name) for name in files}
        self.digests = {(worker.source, name): worker.object_digest(self.objects[name])
                        for worker in self.workers for name in files}

    def tests_for(self, path):
        pattern = TESTS_FOR[path.split("/")[0]]
        names = [n for n in self.limits if re.search(pattern, n)]
        with self.lock:
            # The tests that caught most mutants of this file first, then the quickest.
            return sorted(names, key=lambda n: (-self.kills[(path, n)], self.limits[n]))

    def try_mutant(self, worker, mutant, text):
        target = worker.source / mutant.path
        try:
            target.write_text(mutant.apply(text))
            objects = self.objects[mutant.path]
            if not objects:
                # A source of another platform's build: no test here can run it.
                return {"outcome": "not built here"}
            built, _ = worker.ninja(1, *objects)
            if self.interrupted:
                return None
            if not built:
                return {"outcome": "did not compile"}
            if worker.object_digest(objects) == self.digests[(worker.source, mutant.path)]:
                return {"outcome": "same code"}
            for name in self.tests_for(mutant.path):
                # Only the programs of the test about to run are relinked: most mutants are
                # caught by the first.
                built = not self.programs[name] or worker.ninja(1, *self.programs[name])[0]
                if self.interrupted:
                    return None
                if not built:
                    return {"outcome": "did not compile"}
                result = run_test(worker.build, name, self.limits[name])
                if result != "passed":
                    with self.lock:
                        self.kills[(mutant.path, name)] += 1
                    return {"outcome": "killed" if result == "failed" else "timeout",
                            "test": name}
            return {"outcome": "survived"}
        finally:
            target.write_text(text)

    def run(self, chosen):
        """chosen: (mutant, text) pairs. Returns the results in order."""
        results = [None] * len(chosen)
        free = list(self.workers)
        free_lock = threading.Lock()
        counter = collections.Counter()

        def one(index):
            if self.interrupted or (self.deadline and time.monotonic() > self.deadline):
                return
            with free_lock:
                worker = free.pop()
            try:
                mutant, text = chosen[index]
                result = self.try_mutant(worker, mutant, text)
            finally:
                with free_lock:
                    free.append(worker)
            if result is None:
                return
            results[index] = result
            with self.lock:
                counter[result["outcome"]] += 1
                done = sum(counter.values())
            if result["outcome"] == "survived" and \
                    equivalence_key(mutant, text) not in self.equivalent:
                print(f"  survived {mutant.path}:{mutant.line} {mutant.describe()}", flush=True)
            if done % 25 == 0:
                print(f"{done}/{len(chosen)} done: {dict(counter)}", flush=True)

        with concurrent.futures.ThreadPoolExecutor(len(self.workers)) as pool:
            futures = [pool.submit(one, k) for k in range(len(chosen))]
            try:
                for future in futures:
                    future.result()
            except KeyboardInterrupt:
                self.interrupted = True
                for future in futures:
                    future.cancel()
                print("interrupted: the copies are being restored", flush=True)
                pool.shutdown(wait=True)
        return results


def interrupt(*_):
    raise KeyboardInterrupt


def main():
    arguments = parse_arguments()
    project = pathlib.Path(git(pathlib.Path.cwd(), "rev-parse", "--show-toplevel").strip())
    files = chosen_files(project, arguments)
    lines = changed_lines(project, arguments.diff) if arguments.diff else None
    texts = {name: (project / name).read_text() for name in files}
    chosen = []
    for name in files:
        for mutant in mutant_finder.find_mutants(name, texts[name]):
            if lines is None or mutant.line in lines.get(name, ()):
                chosen.append((mutant, texts[name]))
    if arguments.at:
        places = set(arguments.at)
        chosen = [(m, t) for m, t in chosen if f"{m.path}:{m.line}" in places]
    if arguments.survivors_of:
        earlier = earlier_results(project, arguments.survivors_of)
        again = ("survived", "equivalent") + (("timeout",) if arguments.with_timeouts else ())
        wanted = {row["key"] for row in earlier["mutants"] if row["outcome"] in again}
        # A file changed since then has other mutants (their keys hold offsets): all run again.
        earlier_sources = earlier["sources"]
        rerun = {name for name in files if earlier_sources.get(name) != digest(texts[name])}
        if rerun:
            print("changed since the earlier run, so run whole: " + ", ".join(sorted(rerun)))
        chosen = [(m, t) for m, t in chosen if m.path in rerun or m.key in wanted]
    if arguments.list:
        for mutant, _ in chosen:
            print(f"{mutant.path}:{mutant.line} {mutant.describe()}")
        return 0
    if not chosen:
        print("no mutants on the chosen lines")
        return 0

    run = Run(arguments, project)
    commit = git(project, "rev-parse", "--short", "HEAD").strip()
    modified = bool(git(project, "status", "--porcelain", "--untracked-files=no").strip())
    started = time.monotonic()
    # Ctrl+C and a kill both end the run through the restoring path, even when started in the
    # background (where Ctrl+C's signal starts ignored).
    signal.signal(signal.SIGINT, interrupt)
    signal.signal(signal.SIGTERM, interrupt)
    run.prepare(files)
    # The budget is for the mutants; the builds and the timing of the tests come before it.
    if arguments.budget:
        run.deadline = time.monotonic() + arguments.budget
    print(f"{len(chosen)} mutants in {len(files)} files, {len(run.workers)} workers", flush=True)
    results = run.run(chosen)
    elapsed = time.monotonic() - started

    equivalent = run.equivalent
    rows, counter, unjudged = [], collections.Counter(), []
    earlier_rows = {row["key"]: row for row in earlier["mutants"]} if arguments.survivors_of \
        else {}
    for (mutant, text), result in zip(chosen, results):
        if result is None:
            counter["not run"] += 1
            # Not reached: the earlier outcome stands, and a mutant with none is not caught.
            rows.append(earlier_rows.get(mutant.key) or
                        {"key": mutant.key, "file": mutant.path, "line": mutant.line,
                         "change": mutant.describe(), "outcome": "not run"})
            continue
        outcome = result["outcome"]
        if outcome == "survived" and equivalence_key(mutant, text) in equivalent:
            outcome = "equivalent"
        counter[outcome] += 1
        rows.append({"key": mutant.key, "file": mutant.path, "line": mutant.line,
                     "change": mutant.describe(), **result, "outcome": outcome})
        if outcome == "survived":
            unjudged.append((mutant, text))

    results_path = arguments.results or run.work / "results.json"
    results_path.parent.mkdir(parents=True, exist_ok=True)
    caught = sum(counter[o] for o in CAUGHT)
    judged = caught + counter["survived"]
    sources = {name: digest(texts[name]) for name in files}
    ran = files
    if arguments.survivors_of:
        # The results stand for the whole of both runs: the earlier outcomes of the mutants
        # not tried again, of the sources unchanged since, are kept.
        tried = {mutant.key for mutant, _ in chosen}
        rows = [row for row in earlier["mutants"]
                if row["key"] not in tried and row["file"] not in rerun] + rows
        sources = {**earlier_sources, **sources}
        files = sorted(set(earlier["files"]) | set(files))
    all_told = collections.Counter(row["outcome"] for row in rows)
    results_path.write_text(json.dumps({
        "date": time.strftime("%Y-%m-%d %H:%M UTC", time.gmtime()),
        "commit": commit + (" with changes" if modified else ""),
        "files": files, "ran": ran, "sources": sources, "diff": arguments.diff,
        "seconds": round(elapsed), "counts": dict(all_told), "mutants": rows}, indent=1, ensure_ascii=False))

    print()
    for mutant, text in unjudged:
        print(f"survived {mutant.path}:{mutant.line}: {mutant.describe()}")
        print(f"    {text.splitlines()[mutant.line - 1].strip()}")
    print()
    print(f"{len(chosen)} mutants in {elapsed:.0f} s: " +
          ", ".join(f"{counter[o]} {o}" for o in
                    ("killed", "timeout", "survived", "equivalent", "same code",
                     "did not compile", "not built here", "not run") if counter[o]))
    if judged:
        print(f"caught {caught} of {judged} compiling mutants that change the code and are not "
              f"judged equivalent: {100 * caught / judged:.1f} %")
    if arguments.survivors_of:
        caught_all = sum(all_told[o] for o in CAUGHT)
        total = caught_all + all_told["survived"] + all_told["not run"]
        print(f"with the earlier run's other outcomes: caught {caught_all} of {total}: "
              f"{100 * caught_all / total:.1f} %")
    print(f"results in {results_path}")
    if counter["not run"]:
        why = "the run was interrupted" if run.interrupted else "the budget ran out"
        print(f"{why} before {counter['not run']} mutants")
    return 1 if arguments.fail_on_survivor and unjudged else 0


if __name__ == "__main__":
    sys.exit(main())
