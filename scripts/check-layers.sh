#!/usr/bin/env bash
# Checks the include rule of the layer picture: each folder includes only from the folders
# below it (entities/ and presentation/ share one layer), platform/ includes nothing outside
# itself, and tests, benchmarks and fuzz targets never include a tool's sources. Prints each
# offending include as file:line and exits 1 when there is one.
set -euo pipefail
cd "$(dirname "$0")/.."

# Bottom to top; a folder's rank is its layer.
rank_of() {
  case "$1" in
    platform) echo 0 ;;
    core) echo 1 ;;
    net) echo 2 ;;
    resources) echo 3 ;;
    entities | presentation) echo 4 ;;
    world) echo 5 ;;
    ui) echo 6 ;;
    sdk) echo 7 ;;
    luaapi) echo 8 ;;
    launcher) echo 9 ;;
    app) echo 10 ;;
    *) echo "" ;;
  esac
}

bad=0
report() {
  echo "$1: $2" >&2
  bad=1
}

# One grep over every source: lines of the form file:line:#include "target".
while IFS= read -r hit; do
  file=${hit%%:*}
  rest=${hit#*:}
  lineno=${rest%%:*}
  [[ $rest =~ \"([^\"]+)\" ]] || continue
  target=${BASH_REMATCH[1]}
  [[ $target == */* ]] || continue # a header beside the file
  top=${file%%/*}
  inc=${target%%/*}
  where="$file:$lineno"
  case "$top" in
    platform)
      [[ $inc == platform ]] || report "$where" "platform/ includes \"$target\" from outside platform/"
      ;;
    tests | bench | fuzz)
      [[ $inc != tools ]] || report "$where" "$top/ includes the tool source \"$target\""
      ;;
    tools) ;;
    *)
      from=$(rank_of "$top")
      to=$(rank_of "$inc")
      [[ -n $from ]] || continue
      if [[ $inc == demo || $inc == tools || $inc == tests ]]; then
        report "$where" "$top/ includes \"$target\" from $inc/"
      elif [[ -n $to && $to -gt $from ]]; then
        report "$where" "$top/ includes \"$target\" from $inc/, a layer above it"
      fi
      ;;
  esac
done < <(find platform core net resources entities presentation world ui sdk luaapi launcher app \
  tools tests bench fuzz -type f \( -name '*.h' -o -name '*.hpp' -o -name '*.cpp' -o -name '*.c' \) \
  -print0 2>/dev/null | sort -z | xargs -0 -r grep -nHE '^[[:space:]]*#[[:space:]]*include[[:space:]]*"')

if [[ $bad -ne 0 ]]; then
  echo "layer check failed: a folder includes from a folder above it" >&2
  exit 1
fi
echo "layer check passed"
