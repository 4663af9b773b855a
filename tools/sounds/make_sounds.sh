#!/usr/bin/env bash
# Synthesizes the game's 26 sound clips with sox (44.1 kHz, 16-bit mono WAV) into assets/Audio/
# and writes the clip catalogue assets/AudioClipGroup.json in catalogue order.
# Run from anywhere: tools/sounds/make_sounds.sh
set -euo pipefail

root="$(cd "$(dirname "$0")/../.." && pwd)"
out="$root/assets/Audio"
tmp="$(mktemp -d)"
trap 'rm -rf "$tmp"' EXIT
mkdir -p "$out"

fmt=(-r 44100 -b 16 -c 1)

# note FILE SECONDS FREQ...: a soft bell-like tone of one or more partials.
note() {
  local file=$1 len=$2
  shift 2
  local synth=()
  for f in "$@"; do synth+=(sine "$f"); done
  sox -n "${fmt[@]}" "$file" synth "$len" "${synth[@]}" remix - fade q 0.004 "$len" "$(echo "$len * 0.9" | bc -l)" gain -n -4
}

# melody OUT NOTE_SECONDS FREQ...: notes one after another.
melody() {
  local file=$1 len=$2
  shift 2
  local parts=() i=0
  for f in "$@"; do
    note "$tmp/m$i.wav" "$len" "$f" "$(echo "$f * 2" | bc -l)"
    parts+=("$tmp/m$i.wav")
    i=$((i + 1))
  done
  sox "${parts[@]}" "$file" gain -n -3
}

clip() { echo "$out/$1.wav"; }

sox -n "${fmt[@]}" "$(clip ButtonClick)" synth 0.05 sine 900:1400 fade q 0.002 0.05 0.04 gain -6
melody "$(clip LevelComplete)" 0.14 523.25 659.25 783.99 1046.5
melody "$(clip LevelFail)" 0.2 392 329.63 261.63
sox -n "${fmt[@]}" "$(clip UseFunction)" synth 0.25 sine 400:1200 fade q 0.01 0.25 0.15 gain -n -4
sox -n "${fmt[@]}" "$(clip PickupItem)" synth 0.07 sine 350:1100 fade q 0.003 0.07 0.05 gain -3
sox -n "${fmt[@]}" "$(clip PutdownItem)" synth 0.08 sine 900:320 fade q 0.003 0.08 0.06 gain -3
sox -n "${fmt[@]}" "$(clip CollectItem)" synth 0.7 sine 1046.5 sine 1318.5 sine 1568 remix - fade 0 0.7 0.65 gain -n -3
sox -n "${fmt[@]}" "$(clip BackItem)" synth 0.12 sine 320:180 fade q 0.003 0.12 0.1 gain -n -5
melody "$(clip UnlockContainer)" 0.1 783.99 1174.66
sox -n "${fmt[@]}" "$(clip BoosterSmash)" synth 0.3 brownnoise fade q 0.004 0.3 0.26 lowpass 900 gain -n -4
melody "$(clip BoosterAddTime)" 0.09 880 1174.66 880 1174.66
sox -n "${fmt[@]}" "$(clip BoosterDoubleStar)" synth 0.5 sine 1568 sine 2093 remix - tremolo 18 60 fade q 0.005 0.5 0.4 gain -n -5
sox -n "${fmt[@]}" "$(clip FunctionSmash)" synth 0.25 sine 160:60 fade q 0.002 0.25 0.2 gain -n -3
sox -n "${fmt[@]}" "$(clip FunctionMagicStick)" synth 0.5 sine 800:2400 tremolo 22 55 fade q 0.01 0.5 0.35 gain -n -5
sox -n "${fmt[@]}" "$(clip FunctionTimeFreeze)" synth 0.6 sine 2093 sine 2637 remix - tremolo 12 50 fade q 0.02 0.6 0.5 reverb 40 gain -n -6
sox -n "${fmt[@]}" "$(clip FunctionRefresh)" synth 0.35 sine 600:1500 sine 900:2200 remix - fade q 0.02 0.35 0.25 gain -n -5

# Combo clips: the merge chime climbing a major scale from C6, one step per combo.
steps=(0 2 4 5 7 9 11 12 14 16)
for i in "${!steps[@]}"; do
  base=$(echo "1046.5 * e(l(2) * ${steps[$i]} / 12)" | bc -l)
  third=$(echo "$base * 1.25992" | bc -l)
  fifth=$(echo "$base * 1.49831" | bc -l)
  sox -n "${fmt[@]}" "$(clip "ComboX$((i + 2))")" synth 0.5 sine "$base" sine "$third" sine "$fifth" remix - \
    fade 0 0.5 0.45 gain -n -4
done

# The catalogue: position in the list is the clip's place in the game's clip table.
names=(ButtonClick LevelComplete LevelFail UseFunction PickupItem PutdownItem CollectItem BackItem UnlockContainer
  BoosterSmash BoosterAddTime BoosterDoubleStar FunctionSmash FunctionMagicStick FunctionTimeFreeze FunctionRefresh)
for n in 2 3 4 5 6 7 8 9 10 11; do names+=("ComboX$n"); done
{
  echo '{"audioClips":['
  for i in "${!names[@]}"; do
    sep=","
    [ "$i" -eq $((${#names[@]} - 1)) ] && sep=""
    main=false
    [ "$i" -eq 0 ] && main=true
    printf '  {"audioClip":"Audio/%s","id":%d,"isMain":%s,"name":"%s","volume":1}%s\n' "${names[$i]}" "$i" "$main" \
      "${names[$i]}" "$sep"
  done
  echo ']}'
} >"$root/assets/AudioClipGroup.json"
echo "made ${#names[@]} clips in $out"
