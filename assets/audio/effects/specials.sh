# Boosters and special pieces.

# The range bomb.
boom_blast() {
  struck 0 0 0.4 'sine 170/45' overdrive 18
  struck 0 -1 0.75 brownnoise highpass 110 lowpass 1400
  struck 0 -5 0.22 pinknoise highpass 400 lowpass 5000
  mix -15 0.8
}

# The row bomb.
boom_transverse() {
  struck 0 -2 0.42 'sawtooth 1900-140' lowpass 3500 tremolo 45 45
  whoosh 0 0 0.55 3600/600
  struck 0 -3 0.2 'sine 200/70'
  mix -13 0.6
}

# The clean bomb sweeps obstacles away.
boom_clean() {
  struck 0 0 0.28 'sine 240/70' overdrive 10
  whoosh 0 -3 0.6 500/5000
  notes 0.1 -4 $glockenspiel 900 "c g c' g'"
  mix -15 1.1
}

# The rainbow bubble.
boom_color() {
  notes 0 0 $harp 1300 "c d e g a c' d' e' g'"
  notes 0.2 -5 $celesta 650 "c' e' g' c''"
  pop 0 -4 600
  mix -13 1.3
}

# Lightning.
lightSound() {
  struck 0 -3 0.5 'sawtooth 130:85' synth 0.5 square fmod 1700-500 lowpass 4500 tremolo 27 80
  struck 0 0 0.16 whitenoise highpass 1200 lowpass 7000
  struck 0.06 -2 1 brownnoise highpass 80 lowpass 600 tremolo 9 50
  mix -14 1.1
}

# A bubble sprouts new neighbours.
boom_bubbleball() {
  pop 0 -3 300
  pop 0.06 -1 420
  pop 0.13 -2 360
  pop 0.19 0 540
  pop 0.26 -3 660
  mix -15 0.45
}

# A wrapping tears off.
boom_covering() {
  struck 0 0 0.15 whitenoise bandpass 2300 1.2q tremolo 60 90
  struck 0.07 -3 0.12 'triangle 500/950'
  mix -18 0.25
}

# The colour changer.
boom_turncolor() {
  notes 0 0 $vibraphone 900 "e a ^f b a ^c'" tremolo 12 40
  whoosh 0 -14 0.4 2500/5000
  mix -15 0.9
}

# The vortex swallows the shot.
boom_vortext() {
  swell 0 0 0.55 'triangle 900-130' tremolo 16 80
  whoosh 0 -4 0.55 2600/300
  struck 0.47 -3 0.1 'sine 170/380'
  mix -15 0.65
}

boom_ice() {
  struck 0 0 0.09 whitenoise highpass 2200 lowpass 9000
  struck 0 -4 0.2 'sine 2637'
  struck 0.04 -7 0.2 'sine 3729'
  struck 0.09 -8 0.22 'sine 3136'
  struck 0.15 -12 0.25 'sine 4435'
  struck 0 -5 0.05 'sine 700/400'
  mix -16 0.45
}

boom_snow() {
  struck 0 0 0.14 pinknoise bandpass 1300 0.7q tremolo 70 70
  struck 0.07 -3 0.24 pinknoise bandpass 800 0.7q tremolo 48 70
  struck 0 -6 0.1 'sine 220/130'
  mix -18 0.35
}

# Three shots gained.
boom_zengjia() {
  notes 0 0 $steel_drum 620 'G c e2'
  notes 0.19 -7 $glockenspiel 400 e
  mix -14 0.8
}

# Three shots lost.
boom_jianshao() {
  notes 0 0 $bassoon 460 '_E C ^F,2'
  notes 0 -4 $marimba 460 '_e c ^F2'
  mix -15 0.8
}

# A booster takes the launcher.
boom_getballeffect() {
  swell 0 -4 0.3 'triangle 330/1320' tremolo 30 50
  notes 0.17 0 $celesta 700 "[gd'] [bg']2"
  mix -15 0.9
}

# A gift is on its way.
reward_sound() {
  notes 0 0 $harp 900 "F A c f G B d g c e g c'"
  notes 0.53 -2 $music_box 450 "g c' e' g'2"
  mix -14 1.9
}
