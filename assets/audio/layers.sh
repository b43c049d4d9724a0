# The vocabulary of the recipes in effects/. A recipe lays down layers and ends with `mix`.
# Every layer starts with AT (seconds) and GAIN (its peak in dB) and may end with sox effects.

readonly mono=(-r "$rate" -c 1 -e float -b 32)
layers=()

# layer AT GAIN INPUT [EFFECT...]: INPUT is a file, or -n when the first effect makes the sound.
layer() {
  local file=$work/layer${#layers[@]}.wav
  local input=("$3")
  [[ $3 != -n ]] || input=(-r "$rate" -n)
  sox "${input[@]}" "${mono[@]}" "$file" "${@:4}" rate "$rate" channels 1 norm "$(($2 - 12))" pad "$1"
  layers+=(-v 1 "$file")
}

# A WAVE is written as for sox's synth, such as "sine 300/900". Only a sine can slide down with
# "/"; other shapes need "-" or ":".

# struck AT GAIN SECONDS WAVE [EFFECT...]: starts at once and dies away.
struck() {
  layer "$1" "$2" -n synth "$3" $4 gain -12 "${@:5}" \
    fade t 0 "$3" "$3" fade t 0 "$3" "$3" fade t 0.002
}

# swell AT GAIN SECONDS WAVE [EFFECT...]: rises and falls.
swell() {
  layer "$1" "$2" -n synth "$3" $4 gain -12 "${@:5}" \
    fade q 0 "$3" "$3" fade q "$3"
}

# whoosh AT GAIN SECONDS FROM/TO: a band of air that slides between two frequencies.
whoosh() { swell "$1" "$2" "$3" whitenoise lowpass 350 synth "$3" sine fmod "$4"; }

# pop AT GAIN HERTZ: a bursting bubble, whose ring rises as it closes.
pop() {
  struck "$1" "$2" 0.11 "sine $(($3 * 2 / 3))/$(($3 * 5 / 2))"
  struck "$1" $(($2 - 12)) 0.018 whitenoise bandpass $(($3 * 4)) 1q
}

# notes AT GAIN INSTRUMENT PER_MINUTE ABC [EFFECT...]: a phrase on a General MIDI instrument.
notes() {
  printf '%s\n' X:1 M:none L:1/4 "Q:1/4=$4" K:C "%%MIDI program $3" '%%MIDI beat 100 100 100 1' \
    '%%MIDI control 91 45' "$5" >"$work/phrase.abc"
  perform "$work/phrase.abc" "$work/raw.wav"
  layer "$1" "$2" "$work/raw.wav" "${@:6}"
}
readonly celesta=8 glockenspiel=9 music_box=10 vibraphone=11 marimba=12 xylophone=13 pizzicato=45 \
  harp=46 timpani=47 trumpet=56 muted_trumpet=59 brass=61 bassoon=70 kalimba=108 steel_drum=114 \
  wood_block=115

# voice AT GAIN THROAT SYLLABLES [EFFECT...]: a wordless call; see voice.awk.
voice() {
  awk -v throat="$3" -v syllables="$4" -f "$here/voice.awk" >"$work/voice.dat"
  layer "$1" "$2" "$work/voice.dat" "${@:5}" pad 0 0.25 reverb 22 60 35
}

# mix LEVEL SECONDS: sums the layers, brings the loudest moment to LEVEL dB and ends within SECONDS.
mix() {
  local combine=mix
  ((${#layers[@]} > 3)) || combine=concatenate  # sox will not mix a single file
  sox --combine $combine "${layers[@]}" "$work/mix.wav" highpass 35 pad 0 "$2" \
    fade h 0 "$2" "$(calc "$2 * 0.3")"
  sox "$work/mix.wav" -b 16 "$output" gain "$(gain_to "$work/mix.wav" 'RMS Pk' "$1")" "${tidy_end[@]}"
}
