# Everyone who speaks, none of them in words. A throat is "size growl breath"; see voice.awk.

readonly fox='1.5 0 0.1' dragon='1.25 0.15 0.15' lion='1.05 0.5 0.3' bear='0.9 0.25 0.2' \
  giant='0.78 0.45 0.25'

# _say THROAT SYLLABLES [LEVEL]
_say() {
  voice 0 0 "$1" "$2"
  mix "${3:--15}" 2
}

# The fox cub: setting out, ready, winning, laughing, losing, on a streak, humming, leaping, let down.
clip_begin() { _say "$fox" 'iu:0.16:480,640 0.02 hu:0.36:800,860,640'; }
clip_begin2() { _say "$fox" 'ma:0.11:500,540 ha:0.18:640,800'; }
clip_win() { _say "$fox" 'iiaaei:0.45:520,800,900,840'; }
clip_win2() { _say "$fox" 'hi:0.08:880,820 hi:0.08:840,760 he:0.08:780,700 hi:0.2:760,960'; }
clip_faild() { _say "$fox" 'uaa:0.25:600,680,560 0.05 uaau:0.7:560,590,430,330' -16; }
clip_5hit() { _say "$fox" 'ua:0.15:520,660 hu:0.4:760,1050,1100,900' -14; }
clip_Idle2() { _say "$fox" 'mu:0.14:523 mu:0.14:659 mu:0.14:587 mum:0.3:740,784,784' -20; }
clip_fly() { _say "$fox" 'uiii:0.5:520,900,1000,720' -19; }
clip_Sad() { _say "$fox" 'a:0.13:640,660 0.07 ou:0.34:520,490,410' -16; }

# Cheers for the third and the fourth match in a row.
cool() {
  voice 0 0 '1.3 0 0.1' 'uuo:0.4:400,640,560'
  notes 0 -6 $celesta 700 "e g c'"
  mix -14 0.9
}
good() {
  voice 0 0 '1.3 0 0.1' 'uaau:0.5:440,740,780,600'
  voice 0.02 -5 '1.45 0 0.1' 'uaau:0.5:554,932,982,756'
  notes 0 -5 $celesta 800 "g c' e' g'"
  mix -13 1
}

# _raspberry THROAT HERTZ: a tongue stuck out.
_raspberry() {
  voice 0 0 "$1" "lelelele:0.45:$2,$(($2 * 5 / 4)),$2"
  swell 0.42 -3 0.34 "sawtooth $(($2 / 2)):$(($2 / 3))" bandpass 900 0.7q tremolo 30 90
  mix -19 1
}

LongImpatient() { _say "$dragon" 'hm:0.14:330,300 0.08 hmr:0.34:320,400,250' -19; }
LongTongue() { _raspberry "$dragon" 400; }
LongProud() { _say "$dragon" 'mie:0.14:420,480 he:0.09:500,440 he:0.09:470,410 he:0.2:440,340'; }
LongDrop() { _say "$dragon" 'uaaaiu:0.8:480,680,520,380,240'; }

LionTongue() { _raspberry "$lion" 270; }
Lionhappy() { _say "$lion" 'rrau:0.3:210,330,260 0.04 raau:0.38:260,390,240' -18; }
Liondead() { _say "$lion" 'miaaou:0.85:300,460,380,260,170'; }

BearTongue() { _raspberry "$bear" 180; }
BearLaugh() { _say "$bear" 'ho:0.14:220,190 0.03 ho:0.14:205,175 0.03 hou:0.28:195,140'; }
BearDead() { _say "$bear" 'o:0.16:230,270 0.05 uoou:0.65:240,260,170,110'; }

big_monster_provoke() { _say "$giant" 'mia:0.2:165 mia:0.2:139 me:0.14:185 miaa:0.4:165,165,135' -17; }
big_monster_laugh() { _say "$giant" 'mua:0.28:120,190 ha:0.13:195,165 ha:0.13:180,150 haa:0.36:165,105'; }
big_monster_dead() { _say "$giant" 'uaaoou:1.1:170,260,210,140,80' -14; }

chick1() {
  swell 0 0 0.09 'sine 2300/3400'
  swell 0.13 0 0.11 'sine 2500/3700'
  mix -20 0.3
}
chick2() {
  swell 0 0 0.07 'sine 3500/2500'
  swell 0.09 -1 0.07 'sine 3400/2400'
  swell 0.18 0 0.17 'sine 2300/3600' tremolo 38 60
  mix -20 0.4
}
