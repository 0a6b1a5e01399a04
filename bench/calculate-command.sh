#!/usr/bin/env bash
# Start-up time of one `abac --calculate` process, and lines per second through
# standard input. Usage: bench/calculate-command.sh [path/to/abac]
set -euo pipefail
abac=${1:-build/shell/abac}
home=$(mktemp -d)
trap 'rm -rf "$home"' EXIT
export XDG_CONFIG_HOME=$home LC_ALL=en_US.UTF-8

echo "== one process, from start to exit"
hyperfine -N --warmup 20 --runs 300 "$abac --calculate 2*21"

echo "== lines per second through standard input"
lines=200000
python3 - "$lines" > "$home/lines.txt" <<'PY'
import sys
typical = ["12+3*4-5", "2*21", "(1+2)*3", "1.5^2-0.25", "100/7", "5s", "m*2", "2^10-24"]
n = int(sys.argv[1])
sys.stdout.write("\n".join(typical[i % len(typical)] for i in range(n)) + "\n")
PY
start=$(date +%s.%N)
"$abac" --calculate < "$home/lines.txt" > "$home/out.txt"
end=$(date +%s.%N)
answered=$(wc -l < "$home/out.txt")
python3 -c "import sys; s=float(sys.argv[2])-float(sys.argv[1]); print(f'{int(sys.argv[3])} lines in {s:.3f} s: {int(sys.argv[3])/s:,.0f} lines/s')" "$start" "$end" "$answered"
