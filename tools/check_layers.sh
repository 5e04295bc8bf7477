#!/usr/bin/env bash
# Checks that the folders of src/ form layers without a loop: a file includes only its own
# folder and the folders below it. From the bottom up: core, i18n and platform, algebra (typed
# equations and their standard form), solution (the solution value and its pieces), solver,
# render, state (the app's state and its values), ui (the screens as views of the state) and
# app (the owner that applies the commands to the state and has the views draw it).
# Prints every include that reaches upwards and fails when there is one.
set -euo pipefail
cd "$(dirname "$0")/.."

# The folders each layer may include besides its own.
declare -A allowed=(
  [core]=""
  [i18n]=""
  [algebra]="core"
  [solution]="core i18n"
  [solver]="core i18n algebra solution"
  [render]="core i18n algebra solution solver"
  [platform]=""
  [state]="core i18n algebra solution solver render"
  [ui]="core i18n algebra solution solver render state platform"
)

status=0
for layer in "${!allowed[@]}"; do
  while IFS= read -r hit; do
    # hit: FILE:LINE:#include "FOLDER/..."
    folder=$(sed -E 's/^[^:]*:[0-9]+:[[:space:]]*#[[:space:]]*include[[:space:]]*"([^/"]*)\/.*/\1/' <<<"$hit")
    [ "$folder" = "$hit" ] && continue  # an include without a folder: a generated header
    [ "$folder" = "$layer" ] && continue
    case " ${allowed[$layer]} " in *" $folder "*) continue ;; esac
    echo "src/$layer may not include $folder/: $hit" >&2
    status=1
  done < <(grep -rnE '^[[:space:]]*#[[:space:]]*include[[:space:]]*"' "src/$layer" || true)
done
exit $status
