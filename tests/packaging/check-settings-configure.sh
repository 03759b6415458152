#!/usr/bin/env bash
# Configuring with a malformed information setting stops with an error that names it;
# texts with quotes and backslashes still make a header that compiles.
# usage: check-settings-configure.sh SOURCE_DIR CXX
set -euo pipefail
source_dir=$1 cxx=$2
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
failures=0

configure() {
  rm -rf "$scratch/build"
  cmake -S "$source_dir" -B "$scratch/build" -G Ninja -DNORQ_BUILD_TESTS=OFF "$@" \
    >"$scratch/log" 2>&1
}

# setting, bad value
cases=(
  "NORQ_REMOTE_TEACHING_PAGE|www.norq.example/teledocencia/"
  "NORQ_REMOTE_TEACHING_PAGE|ftp://www.norq.example/"
  "NORQ_BLENDED_LEARNING_PAGE|https://"
  "NORQ_BLENDED_LEARNING_PAGE|https://www.norq.example/formación multimodal"
  "NORQ_SUPPORT_ADDRESS|soporte"
  "NORQ_MAKER_DESCRIPTION|"
)
for entry in "${cases[@]}"; do
  setting=${entry%%|*} value=${entry#*|}
  if configure "-D$setting=$value"; then
    echo "FAIL: $setting='$value' was accepted" >&2
    failures=$((failures + 1))
  elif ! grep -q "CMake Error.*InformationSettings" "$scratch/log" ||
       ! grep -q "$setting must be" "$scratch/log"; then
    echo "FAIL: $setting='$value' stopped configuring without naming the setting:" >&2
    cat "$scratch/log" >&2
    failures=$((failures + 1))
  fi
done

tricky='Dice "hola" y \n no es un salto \'
if configure "-DNORQ_MAKER_DESCRIPTION=$tricky"; then
  header=$scratch/build/app/generated/app/InformationSettings.h
  printf '#include "%s"\n#include <cstdio>\nint main() { std::fputs(app::settings::kMakerDescription, stdout); }\n' \
    "$header" | "$cxx" -std=c++20 -x c++ - -o "$scratch/print" &&
    [ "$("$scratch/print")" = "$tricky" ] ||
    { echo "FAIL: the generated header does not hold the description as given" >&2; failures=$((failures + 1)); }
else
  echo "FAIL: a description with quotes and backslashes was refused" >&2
  cat "$scratch/log" >&2
  failures=$((failures + 1))
fi

[ "$failures" -eq 0 ]
