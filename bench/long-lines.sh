#!/usr/bin/env bash
# Time of one long pasted line through `abac --calculate`, at growing lengths, so
# that the cost per key can be seen to stay flat. Each answer is checked first.
# Usage: bench/long-lines.sh [path/to/abac]   (a release build: build-release/shell/abac)
set -euo pipefail
abac=${1:-build/shell/abac}
home=$(mktemp -d)
trap 'rm -rf "$home"' EXIT
export XDG_CONFIG_HOME=$home
# Through env, so that a shell without that locale does not warn about it.
calc=(env LC_ALL=en_US.UTF-8 "$abac" --calculate)

# name, what starts the line, the piece repeated, what ends it, and the answer expected
# for n pieces (empty: the line is refused at a limit, quickly).
shapes=(
  "sum||1+|1|{n+1}"
  "brackets||(1+|1|"
  "sum in 63 brackets|$(printf '(%.0s' {1..63})|1+|1$(printf ')%.0s' {1..63})|{n+1}"
  # Every key walks the longest end the limits allow: 63 levels of a bracket, a sum, a
  # product and a power, 250 nodes.
  "sum at the deepest end|$(for i in {1..63}; do printf '(0+1*1^'; done)|1+|1$(printf ')%.0s' {1..63})|1"
)

mib=$((1 << 20))
run() { # name head piece tail answer bytes
  local name=$1 head=$2 piece=$3 tail=$4 answer=$5 bytes=$6
  local file="$home/${name// /-}-$bytes.txt"
  python3 - "$head" "$piece" "$tail" "$bytes" "$answer" "$file" <<'PY'
import sys
head, piece, tail, size, answer, path = sys.argv[1:4] + [int(sys.argv[4])] + sys.argv[5:7]
n = (size - len(head) - len(tail) - 1) // len(piece)
with open(path, "w") as f:
    f.write(head + piece * n + tail + "\n")
with open(path + ".expected", "w") as f:
    f.write(eval("f'" + answer + "'", {"n": n}) + "\n")
PY
  "${calc[@]}" < "$file" > "$file.out" 2> /dev/null || [ $? = 3 ]
  if ! cmp -s "$file.out" "$file.expected"; then
    echo "$name at $bytes bytes: got '$(head -c 80 "$file.out")', expected '$(cat "$file.expected")'" >&2
    exit 1
  fi
  hyperfine --style basic --warmup 1 --runs 5 --export-json "$home/t.json" \
    -i "${calc[*]} < $file 2> /dev/null" > /dev/null
  python3 - "$name" "$bytes" "$home/t.json" <<'PY'
import json, sys
r = json.load(open(sys.argv[3]))["results"][0]
keys = int(sys.argv[2])
print(f"{sys.argv[1]:>24} {keys:>9} bytes  median {r['median']*1e3:8.1f} ms"
      f"  min {r['min']*1e3:8.1f} ms  max {r['max']*1e3:8.1f} ms"
      f"  {r['median']*1e9/keys:7.1f} ns/key  cpu {(r['user']+r['system'])*1e3:8.1f} ms")
PY
}

echo "== a 100,000-term sum"
run "100000 terms" "" "1+" "1" "{n+1}" $((2 * 99999 + 2))
echo "== lines of 1/8 to 1 MiB (the longest line taken is 1 MiB less its line break)"
for shape in "${shapes[@]}"; do
  IFS='|' read -r name head piece tail answer <<< "$shape"
  for bytes in $((mib / 8)) $((mib / 4)) $((mib / 2)) $mib; do
    run "$name" "$head" "$piece" "$tail" "$answer" "$bytes"
  done
done
