"""The tool's exit statuses as its own table lists them (morviply
--exit-statuses, left out of its help), so that the tests name a status
rather than repeat its number."""

import subprocess
import types


def listed(tool):
    """Each status as (number, name, meaning), in the table's order."""
    done = subprocess.run([str(tool), "--exit-statuses"], capture_output=True, text=True,
                          check=True, timeout=60)
    rows = [line.split("\t") for line in done.stdout.splitlines()]
    return [(int(number), name, meaning) for number, name, meaning in rows]


def by_name(tool):
    """The statuses as attributes: STATUS.Usage is the number of a usage error."""
    return types.SimpleNamespace(**{name: number for number, name, _ in listed(tool)})
