#!/bin/bash
# Checks the PLY files of a list on a Slurm cluster: task K of the array
# reads the files whose position in the list modulo 4 is K, on as many
# threads as it was given processors, and writes their reports as JSON
# lines to shard-K.jsonl in the folder of the reports.
#
# Usage: sbatch morviply_array.sbatch LIST REPORTS
#   LIST     the files, one path a line, on a file system that every node sees
#   REPORTS  the folder of the reports, on such a file system too
# MORVIPLY names the program when it is not on the PATH of the nodes.
#
#SBATCH --job-name=morviply
#SBATCH --array=0-3
#SBATCH --cpus-per-task=8
#SBATCH --output=morviply-%A_%a.log
set -euo pipefail

list=${1:?"give the list of files (one path a line) and the folder of the reports"}
reports=${2:?"give the folder of the reports after the list"}
morviply=${MORVIPLY:-morviply}

# The number of shards is written here, beside --array, rather than taken
# from the array: a task re-run alone (sbatch --array=2) reads the same
# shard as it did in the whole array.
shards=4

# A task that ends early leaves its .part file, never a report file that
# looks whole.
report="$reports/shard-$SLURM_ARRAY_TASK_ID.jsonl"
mkdir -p "$reports"
status=0
"$morviply" --json --no-progress -j "${SLURM_CPUS_PER_TASK:-1}" \
  --files-from "$list" --shard "$SLURM_ARRAY_TASK_ID/$shards" >"$report.part" || status=$?

# A file that does not read is a finding of the check, in its report; the
# task fails only when the run itself did not go through (a usage error, a
# list that does not read, an interruption, a crash).
case $status in
  0 | 1 | 3 | 4) mv "$report.part" "$report" ;;
  *) exit "$status" ;;
esac
