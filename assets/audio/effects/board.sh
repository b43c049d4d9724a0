# The slingshot, the bubbles and what they run into. The commonest sounds are the softest.

# The band twangs and the shot leaves.
shoot03() {
  struck 0 0 0.16 'triangle 190/520' tremolo 55 50
  struck 0 -9 0.02 whitenoise bandpass 1800 1q
  whoosh 0.01 -7 0.2 900/3200
  mix -17 0.3
}

# The shot glances off a side wall.
reboundClip() {
  struck 0 0 0.09 'sine 560/400'
  struck 0 -8 0.035 'sine 1480/1300'
  mix -19 0.15
}

# The shot sticks without a match.
stickClip() {
  struck 0 0 0.1 'sine 400/190'
  struck 0.045 -7 0.09 'sine 300/430'
  struck 0 -16 0.03 pinknoise bandpass 1400 1q
  mix -18 0.2
}

# Pops, higher and richer as the group grows.
boom0() {
  pop 0 0 523
  mix -18 0.15
}
boom1() {
  pop 0 0 622
  struck 0.015 -12 0.16 'sine 1175'
  mix -18 0.2
}
boom2() {
  pop 0 0 740
  struck 0.015 -10 0.2 'sine 1319'
  mix -18 0.25
}
boom3() {
  pop 0 0 880
  struck 0.015 -10 0.24 'sine 1568'
  struck 0.04 -15 0.22 'sine 2093'
  mix -18 0.3
}

# The loaded and the waiting bubble trade places.
exchange() {
  swell 0 0 0.1 'sine 420/840'
  swell 0.085 -1 0.11 'sine 990/560'
  whoosh 0 -14 0.2 1500/2500
  mix -18 0.25
}

# A spare shot is thrown out after a win.
shooter_ball_sound() {
  struck 0 0 0.07 'sine 210/330'
  swell 0.015 -4 0.18 'sine 600/1500'
  mix -19 0.25
}

# A falling bubble lands in a pot.
collider_pen() {
  notes 0 0 $marimba 400 g
  struck 0 -3 0.09 'sine 260/520'
  mix -19 0.35
}

bounce_board() {
  struck 0 0 0.34 'triangle 210/470' tremolo 24 75
  struck 0 -5 0.05 'sine 520/260'
  mix -16 0.4
}

windmill() {
  notes 0 0 $wood_block 900 'G c'
  whoosh 0 -8 0.22 1600/700
  mix -17 0.35
}

scheme_wall() {
  struck 0 0 0.26 'sine 932'
  struck 0 -5 0.18 'sine 1437'
  struck 0 -9 0.1 'sine 2571'
  struck 0 -4 0.06 'sine 380/240'
  mix -17 0.3
}

# A tube swallows the shot and charges it.
energy_tube() {
  swell 0 0 0.55 'triangle 220/1320' tremolo 22 70
  swell 0.05 -8 0.5 'sine 330/1980' tremolo 22 70
  mix -16 0.6
}

# The big monster is knocked off its board.
dropMonster() {
  struck 0 0 0.12 'sine 330/120'
  swell 0.04 -3 0.65 'sine 1500/380' tremolo 11 35
  mix -14 0.75
}

# A cage springs open.
savedog() {
  notes 0 -3 $wood_block 600 c
  notes 0.04 0 $kalimba 700 "G c e g c'2"
  voice 0.2 -3 '1.6 0 0.1' 'iau:0.1:700,1000,800 0.04 iau:0.14:800,1200,950'
  mix -13 1
}

# A rescued friend, a star or a monster reaches the top bar.
moveToPoint() {
  notes 0 0 $celesta 750 "g c'2"
  pop 0 -9 700
  mix -16 0.8
}

# A caught monster vanishes.
move_to_end() {
  struck 0 0 0.2 pinknoise bandpass 900 0.8q
  notes 0.03 -2 $marimba 800 'e c G'
  mix -17 0.55
}
