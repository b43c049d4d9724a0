# A cartoon voice: the harmonics of a gliding pitch, shaped by gliding vowels. Prints sox's "dat".
#
#   throat     "SIZE GROWL BREATH": SIZE scales the resonances (1 is a grown-up, more is smaller);
#              GROWL and BREATH run from 0 to 1.
#   syllables  "ia:0.2:500,700,650 0.05 hu:0.3:800,500": each is VOWELS:SECONDS:PITCHES, gliding
#              through both lists; a leading h is a puff of air, and a bare number is a rest.

function vowel(name, f1, f2, f3) { formant[name, 1] = f1; formant[name, 2] = f2; formant[name, 3] = f3 }

# Sets `from`, `to` and `share` to the place that t (0 to 1) marks in a list of n points.
function locate(t, n) {
  t *= n - 1
  from = int(t) + 1
  to = from < n ? from + 1 : n
  share = 0.5 - 0.5 * cos(PI * (t - int(t)))
}

# Fills weight[] for the vowel at t, at the same power whatever the pitch.
function shape(vowels, t, hertz,    f, h, centre, off, power) {
  locate(t, length(vowels))
  harmonics = int(4200 * size / hertz)
  for (h = 1; h <= harmonics; h++) weight[h] = 0.3 / (h * h)
  for (f = 1; f <= 3; f++) {
    centre = formant[substr(vowels, from, 1), f] * (1 - share) + formant[substr(vowels, to, 1), f] * share
    for (h = 1; h <= harmonics; h++) {
      off = (h * hertz - centre * size) / (size * (70 + 35 * f))
      weight[h] += 1 / (f ^ 1.3 * (1 + off * off))
    }
  }
  for (h = 1; h <= harmonics; h++) power += weight[h] ^ 2
  for (h = 1; h <= harmonics; h++) weight[h] /= sqrt(power)
}

# Soft noise from a generator of our own, since every awk has a different rand().
function air() {
  seed = seed * 16807 % 2147483647
  return wind += 0.35 * (seed / 1073741823.5 - 1 - wind)
}

function emit(sample) { printf "%.6f %.6f\n", (clock++) / RATE, 0.1 * sample }

function puff(seconds, strength,    i, n) {
  n = seconds * RATE
  for (i = 0; i < n; i++) emit(strength * air() * sin(PI * i / n))
}

function sing(vowels, seconds, pitches,    pitch, points, i, n, t, hertz, h, sum, loud) {
  points = split(pitches, pitch, ",")
  n = seconds * RATE
  for (i = 0; i < n; i++) {
    t = i / RATE
    if (i % 24 == 0) {
      locate(i / n, points)
      hertz = pitch[from] * (pitch[to] / pitch[from]) ^ share
      hertz *= 1 + 0.022 * (t < 0.3 ? t / 0.3 : 1) * sin(2 * PI * 7 * t) + 0.012 * air()
      shape(vowels, i / n, hertz)
    }
    phase += 2 * PI * hertz / RATE
    sum = breath * air()
    for (h = 1; h <= harmonics; h++) sum += weight[h] * sin(h * phase)
    loud = (1 - exp(-t / 0.012)) * (1 - (i / n) ^ 3) ^ 2
    emit(sum * loud * (1 - growl * (0.5 + 0.5 * sin(2 * PI * 31 * t))))
  }
}

BEGIN {
  PI = atan2(0, -1); RATE = 22050; seed = 20011
  vowel("a", 780, 1220, 2600); vowel("e", 520, 1850, 2550); vowel("i", 300, 2250, 3000)
  vowel("o", 500, 850, 2500); vowel("u", 320, 760, 2300); vowel("m", 250, 300, 1100)
  vowel("l", 340, 1300, 2800); vowel("r", 450, 1250, 1650)
  split(throat, trait, " "); size = trait[1]; growl = trait[2]; breath = trait[3]

  print "; Sample Rate " RATE
  print "; Channels 1"
  count = split(syllables, syllable, " ")
  for (s = 1; s <= count; s++) {
    if (split(syllable[s], part, ":") == 1) { puff(part[1], 0); continue }
    if (sub(/^h/, "", part[1])) puff(0.035, 0.4)
    sing(part[1], part[2], part[3])
  }
}
