#!/usr/bin/env bash
# Renders one clip. The same sources always give the same bytes.
#
#   render.sh SOUNDFONT music/NAME.abc    OUT/NAME.ogg   a seamless loop
#   render.sh SOUNDFONT music/NAME.abc    OUT/NAME.wav   a piece that plays once
#   render.sh SOUNDFONT effects/GROUP.sh  OUT/NAME.wav   the group's recipe NAME
set -euo pipefail
export LC_ALL=C SOX_OPTS='-R -D -V1'

readonly soundfont=$1 source=$2 output=$3
readonly rate=44100 music_level=-24 peak_ceiling=-2
readonly here=${BASH_SOURCE[0]%/*}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

calc() { awk "BEGIN { printf \"%.10g\", ($1) }"; }

# perform SCORE WAV: plays an ABC score on the soundfont.
perform() {
  abc2midi "$1" -o "$work/score.mid" >"$work/log"
  if [[ $(<"$work/log") =~ Error|Warning ]]; then
    cat "$work/log" >&2
    return 1
  fi
  # Without the usual resets only the instruments in use are decoded: ten times quicker.
  echo "load \"$soundfont\" 0" >"$work/load"
  fluidsynth -niq -f "$work/load" -o synth.default-soundfont= -o player.reset-synth=0 \
    -o synth.dynamic-sample-loading=1 -o synth.reverb.room-size=0.55 -o synth.reverb.damp=0.4 \
    -C0 -g 0.4 -r $rate -O float -F "$2" "$work/score.mid" >/dev/null
}

# gain_to WAV FIGURE LEVEL [SECONDS]: the gain that brings one of sox's figures ("RMS lev" overall,
# "RMS Pk" at the loudest moment, which lasts SECONDS or a twentieth) to LEVEL as the ear hears it,
# or as near as the peak ceiling allows. The padding is there because sox leaves the first quarter
# second out of the loudest moment.
gain_to() {
  sox "$1" -n stats highpass 90 treble 4 1500 pad 0.3 0.3 stats -w "${4:-0.05}" 2>&1 | awk "
    /^Pk lev/ && !seen++ { room = $peak_ceiling - \$4 }
    /^$2/ { wanted = $3 - \$4 }
    END { print (wanted < room ? wanted : room) }"
}

# Cuts the silence off the end and fades what is left to nothing.
readonly tidy_end=(reverse silence 1 1s -58d fade t 0.015 reverse)

render_loop() {
  local beats tempo samples
  beats=$(sed -n 's/^N:Loops after \([0-9]*\) beats.*/\1/p' "$source")
  tempo=$(sed -n 's/^Q:.*=//p' "$source")
  samples=$(calc "int($beats * 60 / $tempo * $rate + 0.5)")
  perform "$source" "$work/take.wav"
  # What rings on after the last bar is folded back over the first.
  sox "$work/take.wav" "$work/tail.wav" trim "${samples}s" fade t 0 -0 0.5
  sox -m -v 1 "$work/take.wav" -v 1 "$work/tail.wav" "$work/loop.wav" trim 0 "${samples}s"
  sox "$work/loop.wav" -C 4 "$output" gain "$(gain_to "$work/loop.wav" 'RMS lev' $music_level)"
}

# A piece is too short for its whole to say how loud it sounds: a quiet opening and the ring at the
# end pull that down. Its loudest second is matched to a loop's, which lies 2 dB above the whole.
render_piece() {
  perform "$source" "$work/take.wav"
  sox "$work/take.wav" -b 16 "$output" \
    gain "$(gain_to "$work/take.wav" 'RMS Pk' $((music_level + 2)) 1)" "${tidy_end[@]}"
}

render_effect() {
  source "$here/layers.sh"
  source "$source"
  local clip=${output##*/}
  "${clip%.wav}"
}

case $source:$output in
  *.abc:*.ogg) render_loop ;;
  *.abc:*.wav) render_piece ;;
  *) render_effect ;;
esac
