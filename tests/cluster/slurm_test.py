#!/usr/bin/env python3
"""Checks a dataset on a Slurm cluster as docs/cluster.md tells: it brings
up a one-node cluster of its own (munged, slurmctld and slurmd, on ports
and with a configuration, a key and a socket of their own in a temporary
folder), submits examples/morviply_array.sbatch over the corpus (the
samples where the corpus is absent) as a 4-task array, and checks that the
reports of the four shards, merged, are those of one run of -j 1 over the
same list, file for file.

Its daemons are its own processes, stopped by their process ids at the end
whatever happens; nothing else depends on them, and no state is left
outside the temporary folder. It needs root, as slurmd does to start jobs.

Usage: slurm_test.py BUILD_FOLDER
"""

import json
import os
import pathlib
import shutil
import signal
import socket
import subprocess
import sys
import tempfile

SOURCE = pathlib.Path(__file__).resolve().parents[2]
SCRIPT = SOURCE / "examples" / "morviply_array.sbatch"
SHARDS = 4

# Bounds on waits that end by an event; reached only when something is wrong.
DAEMON_START_SECONDS = 60
ARRAY_SECONDS = 600


def fail(message):
    raise SystemExit(f"slurm_test: {message}")


def free_ports(count):
    """Ports of the loopback that nothing listens on now."""
    sockets = [socket.socket() for _ in range(count)]
    try:
        for held in sockets:
            held.bind(("127.0.0.1", 0))
        return [held.getsockname()[1] for held in sockets]
    finally:
        for held in sockets:
            held.close()


def corpus_files():
    corpus = SOURCE.parent / "shared" / "corpus" / "files"
    if corpus.is_dir():
        return sorted(corpus.glob("*.ply")), None
    return (sorted((SOURCE / "samples").glob("*.ply")),
            f"corpus not found at {corpus}: the array ran over the samples")


class Cluster:
    """munged, slurmctld and slurmd in the foreground, as children of this
    process, all of whose files are in `folder`."""

    def __init__(self, folder):
        self.folder = folder
        self.daemons = []
        self.host = socket.gethostname().split(".")[0]
        self.conf = folder / "slurm.conf"
        self.environment = {**os.environ, "SLURM_CONF": str(self.conf)}

    def write_configuration(self):
        for name in ("munge", "state", "spool", "reports"):
            (self.folder / name).mkdir(mode=0o700)
        controller_port, node_port = free_ports(2)
        (self.folder / "plugstack.conf").write_text("")
        # Processes tracked without cgroups: a machine without systemd, or a
        # container, has none to give. The node is taken as configured,
        # whatever processors a container shows.
        self.conf.write_text(f"""\
ClusterName=morviply-test
SlurmctldHost={self.host}(127.0.0.1)
SlurmUser=root
SlurmctldPort={controller_port}
SlurmdPort={node_port}
AuthType=auth/munge
AuthInfo=socket={self.folder}/munge/socket
CredType=cred/munge
StateSaveLocation={self.folder}/state
SlurmdSpoolDir={self.folder}/spool
SlurmctldPidFile={self.folder}/slurmctld.pid
SlurmdPidFile={self.folder}/slurmd.pid
SlurmctldLogFile={self.folder}/slurmctld.log
SlurmdLogFile={self.folder}/slurmd.log
PlugStackConfig={self.folder}/plugstack.conf
ProctrackType=proctrack/linuxproc
TaskPlugin=task/none
JobAcctGatherType=jobacct_gather/none
AccountingStorageType=accounting_storage/none
JobCompType=jobcomp/filetxt
JobCompLoc={self.folder}/jobs.txt
SelectType=select/cons_tres
SelectTypeParameters=CR_CPU
MpiDefault=none
ReturnToService=2
SlurmdParameters=config_overrides
NodeName={self.host} NodeAddr=127.0.0.1 CPUs={os.cpu_count()} State=UNKNOWN
PartitionName=test Nodes={self.host} Default=YES MaxTime=INFINITE State=UP
""")

    def start_daemon(self, command):
        log = open(self.folder / f"{pathlib.Path(command[0]).name}.out", "wb")
        self.daemons.append(subprocess.Popen(command, stdout=log, stderr=subprocess.STDOUT,
                                             stdin=subprocess.DEVNULL, env=self.environment,
                                             start_new_session=True))
        log.close()

    def start(self):
        self.write_configuration()
        key = self.folder / "munge" / "key"
        subprocess.run(["mungekey", "--create", f"--keyfile={key}"], check=True)
        os.chmod(key, 0o600)
        self.start_daemon(["munged", "--foreground", "--force", f"--socket={self.folder}/munge/socket",
                           f"--key-file={key}", f"--pid-file={self.folder}/munge/pid",
                           f"--log-file={self.folder}/munge/log",
                           f"--seed-file={self.folder}/munge/seed"])
        self.wait_until(lambda: (self.folder / "munge" / "socket").exists(), "munged's socket")
        self.start_daemon(["slurmctld", "-D", "-c", "-f", str(self.conf)])
        self.wait_until(lambda: self.ask(["scontrol", "ping"]).returncode == 0, "slurmctld")
        self.start_daemon(["slurmd", "-D", "-f", str(self.conf), "-N", self.host])
        self.wait_until(self.node_is_up, "the node")

    def ask(self, command):
        return subprocess.run(command, capture_output=True, text=True, env=self.environment,
                              timeout=60)

    def node_is_up(self):
        state = self.ask(["sinfo", "--noheader", "--format=%T", "--nodes", self.host]).stdout.strip()
        return state.rstrip("*") in ("idle", "mixed", "allocated")

    def wait_until(self, ready, what):
        """Waits for `ready` to answer true, while the daemons run; the
        bound only ends a wait that would never end."""
        for _ in range(DAEMON_START_SECONDS * 10):
            ended = [d for d in self.daemons if d.poll() is not None]
            if ended:
                fail(f"{ended[0].args[0]} ended with status {ended[0].returncode} before {what} "
                     f"was ready:\n{self.logs()}")
            if ready():
                return
            try:
                self.daemons[-1].wait(timeout=0.1)
            except subprocess.TimeoutExpired:
                pass
        fail(f"{what} was not ready after {DAEMON_START_SECONDS} s:\n{self.logs()}")

    def logs(self):
        texts = []
        for log in sorted(self.folder.glob("*.log")) + sorted(self.folder.glob("*.out")):
            texts.append(f"--- {log.name}\n" + "\n".join(log.read_text(errors="replace")
                                                         .splitlines()[-20:]))
        return "\n".join(texts)

    def cancel_jobs(self):
        """Cancels the jobs left on this cluster (by a wait that ran out), so
        that no task outlives its daemons."""
        if len(self.daemons) < 2 or self.daemons[1].poll() is not None:
            return
        left = lambda: self.ask(["squeue", "--noheader", "--format=%A"]).stdout.split()
        if left():
            self.ask(["scancel", *left()])
            self.wait_until(lambda: not left(), "the cancelled jobs' end")

    def stop(self):
        """Stops the daemons by their process ids, the last started first."""
        try:
            self.cancel_jobs()
        except (SystemExit, subprocess.SubprocessError) as error:
            print(f"slurm_test: {error}", file=sys.stderr)
        for daemon in reversed(self.daemons):
            if daemon.poll() is None:
                daemon.send_signal(signal.SIGTERM)
                try:
                    daemon.wait(timeout=30)
                except subprocess.TimeoutExpired:
                    daemon.kill()
                    daemon.wait()


def run_array(cluster, morviply, files):
    """Submits the documented script as the array over `files`; answers the
    list and the folder of the reports."""
    folder = cluster.folder
    listed = folder / "list.txt"
    listed.write_text("".join(f"{path}\n" for path in files))
    reports = folder / "reports"
    cpus = min(2, os.cpu_count())
    try:
        done = subprocess.run(
            ["sbatch", "--wait", f"--cpus-per-task={cpus}", f"--output={folder}/task-%a.log",
             f"--chdir={folder}", str(SCRIPT), str(listed), str(reports)],
            capture_output=True, text=True, timeout=ARRAY_SECONDS,
            env={**cluster.environment, "MORVIPLY": str(morviply)})
    except subprocess.TimeoutExpired:
        fail(f"the array did not end within {ARRAY_SECONDS} s:\n{cluster.logs()}")
    if done.returncode != 0:
        fail(f"the array failed (sbatch status {done.returncode}): {done.stdout}{done.stderr}\n"
             + "\n".join(f"--- {log.name}\n{log.read_text()}" for log in sorted(folder.glob("task-*.log")))
             + cluster.logs())
    return listed, reports


def check_merged(morviply, listed, reports):
    shards = sorted(reports.glob("*.jsonl"))
    if [path.name for path in shards] != [f"shard-{k}.jsonl" for k in range(SHARDS)]:
        fail(f"the tasks wrote {[path.name for path in shards]}")
    merged = []
    for k, path in enumerate(shards):
        lines = [json.loads(line) for line in path.read_text().splitlines()]
        positions = [report["position"] for report in lines]
        if any(position % SHARDS != k for position in positions) or positions != sorted(positions):
            fail(f"{path.name} holds the positions {positions}")
        merged += lines
    merged.sort(key=lambda report: report["position"])
    whole = subprocess.run([str(morviply), "-j", "1", "--json", "--files-from", str(listed)],
                           capture_output=True, text=True, timeout=600)
    expected = [json.loads(line) for line in whole.stdout.splitlines()]
    if len(merged) != len(expected):
        fail(f"the shards give {len(merged)} reports, one run {len(expected)}")
    for got, wanted in zip(merged, expected):
        if got != wanted:
            fail(f"the shards' report of {wanted['file']} differs from one run's:\n{got}\n{wanted}")
    return len(merged)


def main():
    build = pathlib.Path(sys.argv[1]).resolve()
    morviply = build / "morviply"
    if os.geteuid() != 0:
        fail("run as root: slurmd starts the jobs as their users")
    for program in ("munged", "mungekey", "slurmctld", "slurmd", "sbatch", "sinfo", "scontrol"):
        if shutil.which(program) is None:
            fail(f"{program} is missing: install the packages slurm-wlm and munge "
                 "(scripts/install-deps cluster)")
    files, note = corpus_files()
    with tempfile.TemporaryDirectory(prefix="slurm-test-") as name:
        cluster = Cluster(pathlib.Path(name))

        def stop_on_signal(number, _):
            raise SystemExit(f"slurm_test: ended by signal {number}")

        for number in (signal.SIGTERM, signal.SIGHUP, signal.SIGINT):
            signal.signal(number, stop_on_signal)
        try:
            cluster.start()
            listed, reports = run_array(cluster, morviply, files)
            count = check_merged(morviply, listed, reports)
        finally:
            cluster.stop()
    print(f"slurm_test: {SHARDS} tasks of a Slurm array read {count} files, merged as one run's")
    if note:
        print(f"slurm_test: {note}")


if __name__ == "__main__":
    main()
