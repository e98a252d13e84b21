#!/usr/bin/env bash
# Feeds the game odd files, links and configurations and counts what happens: each input is tried on
# a data folder of a player who has played (a whole record and its previous copy), under a time limit.
#   tools/hostile/run.sh [BUILD-DIR]        BUILD-DIR defaults to build-sanitize, else build
# Outcomes per input: ok, crash (a signal or a sanitizer report), hang (past the limit), dead end (the
# game could not be played on), lost (the record a player had is gone) or paid (a forged link paid).
# INKCART_JOBS runs that many inputs side by side (default 2). Exits 1 unless every input is ok.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
build="${1:-}"
[[ -z "$build" ]] && { [[ -x "$here/build-sanitize/bin/playtest" ]] && build="$here/build-sanitize" || build="$here/build"; }
playtest="$build/bin/playtest"
[[ -x "$playtest" ]] || { echo "hostile: no $playtest; build it first" >&2; exit 1; }
work="$(mktemp -d "${TMPDIR:-/tmp}/inkcart-hostile.XXXXXX")"
trap 'rm -rf "$work"' EXIT
export ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=0}" UBSAN_OPTIONS="${UBSAN_OPTIONS:-halt_on_error=1}"
limit=240
export work limit playtest

# A player who has played two rounds: the folder every input starts from.
template="$work/template"
mkdir -p "$template"
printf 'wait 2\ntap PrivacyAcceptButton\nwait 2\nrounds 2\n' |
  timeout "$limit" "$playtest" --data-dir "$template" --remote-config standard --seed 5 - >"$work/template.log" 2>&1 ||
  { echo "hostile: the template player could not be made" >&2; tail -20 "$work/template.log" >&2; exit 1; }

# verdict NAME CODE LOG: one word for a run's exit code and its output.
verdict() {
  local code="$2" log="$3"
  if grep -qE 'ERROR: (Address|Undefined|Leak)Sanitizer|runtime error:' "$log"; then echo crash
  elif ((code == 124)); then echo hang
  elif ((code > 128)); then echo crash
  elif ((code != 0)); then echo "dead end"
  else echo ok; fi
}
export -f verdict

# prefs NAME: the template's player with preferences.json replaced by the input in $work/in/NAME (a
# file, or a script of shell lines that makes it); the game must start, play a round and still hold
# the record, or say clearly why it will not start.
prefs() {
  local name="$1" dir="$work/run/$1"
  mkdir -p "$work/run"
  cp -a "$work/template" "$dir"
  rm -f "$dir/preferences.json"
  if [[ -f "$work/in/$name.sh" ]]; then (cd "$dir" && bash "$work/in/$name.sh"); else cp "$work/in/$name" "$dir/preferences.json"; fi
  local code=0
  printf 'wait 2\nrounds 1\n' | timeout "$limit" "$playtest" --data-dir "$dir" --remote-config standard --seed 5 - \
    >"$dir.log" 2>&1 || code=$?
  local v; v="$(verdict "$name" "$code" "$dir.log")"
  if [[ "$v" == "dead end" ]] && grep -q '^playtest: ' "$dir.log" && ! grep -q 'step\|line' "$dir.log"; then
    v="refused"  # the start said why it will not go on
  fi
  if [[ "$v" == ok ]]; then
    code=0
    printf 'wait 2\nhome\nexpect save.gamesPlayed >= 2\n' | timeout "$limit" "$playtest" --data-dir "$dir" --remote-config standard - \
      >"$dir.check.log" 2>&1 || code=$?
    ((code == 0)) || v=lost
  fi
  echo "prefs $name: $v"
}

# config NAME: the input in $work/in/NAME as --remote-config: a clear refusal or a played round.
config() {
  local name="$1" dir="$work/run/$1"
  mkdir -p "$dir"
  local path="$work/in/$name"
  [[ -f "$work/in/$name.sh" ]] && { (cd "$work/in" && bash "$name.sh"); path="$work/in/$name.made"; }
  local code=0
  printf 'wait 2\nrounds 1\n' | timeout "$limit" "$playtest" --data-dir "$dir" --remote-config "$path" --seed 5 - \
    >"$dir.log" 2>&1 || code=$?
  local v; v="$(verdict "$name" "$code" "$dir.log")"
  [[ "$v" == "dead end" ]] && grep -q 'remote configuration .* \(cannot be read\|is not valid JSON\|must be a JSON object\)' "$dir.log" && v=refused
  echo "config $name: $v"
}

# link NAME URL: a forged or odd link, at a cold start and again forwarded to the running game; for
# the promotion's links with a claim pending (the claim page opened). Nothing may pay.
link() {
  local name="$1" url="$2" dir="$work/run/$1"
  mkdir -p "$work/run"
  cp -a "$work/template" "$dir"
  local code=0
  {
    printf 'wait 3\nhome\nremember save.Coins\n'
    if [[ "$name" == guid-* ]]; then
      printf 'tap PromoInstallButton\nbrowser installed\napp away\napp back\ntap PromoClaimButton\n'
    fi
    printf 'link %s\nwait 1\nexpect offerwall.reward == 0\nexpect promo.state != 5\nexpect save.Coins == remembered\n' "$url"
  } | timeout "$limit" "$playtest" --data-dir "$dir" --remote-config everything --seed 5 --link "$url" - \
    >"$dir.log" 2>&1 || code=$?
  local v; v="$(verdict "$name" "$code" "$dir.log")"
  if [[ "$v" == "dead end" ]] && grep -q 'expect \(offerwall.reward\|promo.state\|save.Coins\)' "$dir.log"; then v=paid; fi
  echo "link $name: $v"
}
export -f prefs config link

mkdir -p "$work/in"
odd() { printf '%s' "$2" >"$work/in/$1"; }
# Texts that parse as something other than a store, or do not parse.
odd empty ''
odd space ' '
odd brace '{'
odd object '{}'
odd other-object '{"asd":"sdf"}'
odd list '[]'
odd null 'null'
odd number '0'
odd text '"MySettings"'
odd trailing-comma '{"a":1,}'
odd nested '{"a":{"b":1}}'
odd array-value '{"a":[1,2]}'
odd record-number '{"MySettings": 5}'
odd record-junk '{"MySettings": "not json"}'
odd record-empty '{"MySettings": "{}"}'
odd record-list '{"MySettings": "[1,2]"}'
odd record-wrong '{"MySettings": "{\"asd\":\"sdf\"}"}'
odd huge-number '{"MySettings": 1e999}'
odd int-max-coins '{"MySettings": "{\"gamesPlayed\": 9, \"Coins\": 2147483647, \"Gems\": -5, \"Skipits\": 2147483647}", "almedia_window_dismiss_count": 1e300}'
odd bad-utf8 $'{"MySettings": "\xff\xfe"}'
odd nul $'{"a": "\x01"}'
odd bom $'\xef\xbb\xbf{}'
odd deep "$(printf '[%.0s' {1..5000})$(printf ']%.0s' {1..5000})"
odd long-string "{\"a\": \"$(head -c 2000000 /dev/zero | tr '\0' a)\"}"
printf 'mkfifo preferences.json\n' >"$work/in/pipe.sh"
printf 'mkdir preferences.json\n' >"$work/in/folder.sh"
printf 'ln -s nowhere/prefs.json preferences.json\n' >"$work/in/dangling-link.sh"
printf 'mkfifo elsewhere.pipe; ln -s elsewhere.pipe preferences.json\n' >"$work/in/pipe-link.sh"
printf 'ln -s preferences.json preferences.json\n' >"$work/in/loop-link.sh"
printf 'cp preferences.json.bak kept.json; ln -s kept.json preferences.json\n' >"$work/in/good-link.sh"
printf 'cp preferences.json.bak preferences.json; ln -s /dev/full preferences.json.tmp\n' >"$work/in/full-disk.sh"
prefs_names=(empty space brace object other-object list null number text trailing-comma nested array-value
  record-number record-junk record-empty record-list record-wrong huge-number int-max-coins bad-utf8 nul bom deep
  long-string pipe folder dangling-link pipe-link loop-link good-link full-disk)

# Remote configurations: odd texts, odd files and extreme numbers.
configs=(empty brace list null number trailing-comma bad-utf8 deep long-string)
printf '{"MonetizationConfig": {"basicReward": 2147483647, "deltaReward": 2147483647}, "RewardMultiplierConfig": {"bossRewardMultiplier": 1e38}}' >"$work/in/extreme-rewards"
printf '{"MonetizationConfig": {"basicReward": -2147483648, "deltaReward": -5}}' >"$work/in/negative-rewards"
printf 'mkfifo pipe.made\n' >"$work/in/cpipe.sh"
printf 'mkdir -p cfolder.made\n' >"$work/in/cfolder.sh"
configs+=(extreme-rewards negative-rewards cpipe cfolder)

# Links: forged returns of both partners, and odd texts.
guid="$(head -c 16 /dev/urandom | od -An -tx1 | tr -d ' \n')"
long="inkcart://fc?reward=true&pad=$(head -c 120000 /dev/zero | tr '\0' a)"
links=(
  "forged-reward|inkcart://fc?reward=true" "forged-fclink|inkcart://fc?fc-link=true"
  "other-host|inkcart://promotion?reward=true" "web-scheme|https://fc.example/?reward=true"
  "no-host|inkcart:fc?reward=true" "guid-guessed|inkcart://promotion?GUID=$guid&userAgent=CriOS"
  "guid-empty|inkcart://promotion?GUID=&userAgent=CriOS" "guid-web|https://x.example/?GUID=$guid&userAgent=CriOS"
  "broken-escape|inkcart://fc?reward=true%" "near-miss|inkcart://fc?reward=truex" "pair-in-value|inkcart://fc?x=reward=true"
  "long|$long" "fragment|inkcart://fc#reward=true" "upper|INKCART://FC?REWARD=TRUE"
)
printf '%s\n' "${links[@]}" >"$work/links"
{
  for name in "${prefs_names[@]}"; do printf 'prefs %s\0' "$name"; done
  for name in "${configs[@]}"; do printf 'config %s\0' "$name"; done
  for i in "${!links[@]}"; do printf 'link %s\0' "$i"; done
} | xargs -0 -n 1 -P "${INKCART_JOBS:-2}" bash -c '
  set -- $1
  if [[ $1 == link ]]; then
    entry="$(sed -n "$(($2 + 1))p" "$work/links")"
    link "${entry%%|*}" "${entry#*|}"
  else "$@"; fi' _ >"$work/outcomes" 2>&1
wait
sort "$work/outcomes"
total=$(wc -l <"$work/outcomes")
count() { grep -c ": $1\$" "$work/outcomes" || true; }
echo "hostile: $total inputs: $(count ok) ok, $(count refused) refused with a reason, $(count crash) crashes, $(count hang) hangs, $(count 'dead end') dead ends, $(count lost) records lost, $(count paid) forged links paid"
bad=$(( $(count crash) + $(count hang) + $(count 'dead end') + $(count lost) + $(count paid) ))
((bad == 0))
