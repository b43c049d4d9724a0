# Buttons, panels, warnings and jingles.

btn_click() {
  struck 0 0 0.07 'sine 620/1050'
  struck 0 -9 0.025 'sine 1900'
  mix -19 0.1
}

# The swap and booster buttons.
exchangeball() {
  struck 0 0 0.05 'triangle 880:740'
  struck 0.05 -2 0.07 'triangle 1100/1320'
  mix -21 0.15
}

dialog_show() {
  whoosh 0 -7 0.2 600/2400
  notes 0.09 0 $marimba 750 'c g2'
  mix -17 0.6
}

# The lucky wheel pays out.
lean_coin() {
  notes 0 0 $glockenspiel 950 "g c' a e' c' g' e' [c'g']3"
  struck 0 -10 0.6 whitenoise bandpass 6500 4q tremolo 16 100
  mix -14 1.3
}

# A star leaves for the score bar.
boom_getstart() {
  notes 0 0 $celesta 1100 "d g b d' g' b'"
  whoosh 0 -13 0.5 2500/7000
  mix -15 1
}

# The win panel's stars, each a step higher than the last.
_star() {
  struck 0 -4 0.13 'sine 260/110'
  notes 0 0 $glockenspiel 900 "$1"
  notes 0 -3 $pizzicato 200 "$2"
}
starOne() {
  _star 'G c3' '[CG]'
  mix -14 0.9
}
starTwo() {
  _star 'c e3' '[Ec]'
  mix -13 0.9
}
starThree() {
  _star "e g c' e' g'3" '[Gce]'
  mix -12 1.4
}

# Ten shots are left.
reciprocal_tenball() {
  notes 0 0 $vibraphone 380 'a f z/ a f2'
  mix -15 1.2
}

# Each of the last ten seconds.
daojishi() {
  notes 0 0 $wood_block 400 e
  struck 0 -4 0.14 'sine 1175'
  mix -16 0.25
}

# The alarm clock rings.
timeover() {
  notes 0 0 $glockenspiel 1300 'a f a f a f a f a f a f a f a4'
  mix -14 1.2
}

# The ceiling is nearly down.
pressAlert() {
  swell 0 0 0.17 'triangle 740/784' overdrive 14 lowpass 3000
  swell 0.17 0 0.22 'triangle 587:554' overdrive 14 lowpass 3000
  mix -16 0.45
}

win() {
  notes 0 0 $trumpet 520 "G c e g2 e g c'5"
  notes 0 -4 $brass 520 '[CE]2 z [EG]2 z [DB] [EGc]5'
  notes 0.8 -6 $glockenspiel 1040 "c e g c' e' g'"
  notes 0 -5 $timpani 520 'C,3 G,,3 G,, C,4'
  mix -12 2
}

# A rocket whistles up, bursts and crackles.
winflower() {
  swell 0 -12 0.22 'sine 1100/2600'
  struck 0.18 0 0.45 pinknoise highpass 120 lowpass 2500
  struck 0.18 -2 0.25 'sine 190/60'
  struck 0.3 -7 0.9 whitenoise bandpass 4500 1q tremolo 23 100 tremolo 37 100 tremolo 9 60
  mix -14 1.3
}

# The level is lost.
faild() {
  notes 0 0 $muted_trumpet 240 'c _A F (3GFD _E3'
  notes 0 -2 $pizzicato 240 '[F,C]2 [_A,C] [G,B,]2 [C,C]3'
  mix -15 2.4
}
