#!/usr/bin/env python3
"""Writes the slide tutorial's pictures, assets/sprites/tutorial_slide_<n>.svg.

Each slide is composed of the game's own sprites (copied in, their ids prefixed so the
copies do not clash), gold arrows and a dark band at the bottom on which the game
writes the slide's caption (sprites hold no text). Run it again after changing the
sprites it uses; the captions live in src/game/tutorial/TutorialSlides.h.
"""
import math
import os
import re

SP = os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', 'assets', 'sprites') + os.sep
W, H = 480, 270
BAND = 58  # caption band at the bottom, the game writes the caption on it
counter = [0]

def embed(name, cx, cy, scale=1.0, anchor='c'):
    """The sprite at (cx, cy): its centre (anchor c) or its bottom centre (anchor b)."""
    src = open(SP + name + '.svg').read()
    m = re.search(r'<svg[^>]*>', src)
    head = m.group(0)
    w = float(re.search(r'width="([\d.]+)"', head).group(1))
    h = float(re.search(r'height="([\d.]+)"', head).group(1))
    vb = re.search(r'viewBox="([^"]+)"', head).group(1)
    body = src[m.end():src.rindex('</svg>')]
    body = re.sub(r'<!--.*?-->', '', body, flags=re.S)
    counter[0] += 1
    p = 'e%d_' % counter[0]
    body = re.sub(r'id="([^"]+)"', lambda mm: 'id="%s%s"' % (p, mm.group(1)), body)
    body = re.sub(r'url\(#([^)]+)\)', lambda mm: 'url(#%s%s)' % (p, mm.group(1)), body)
    body = re.sub(r'href="#([^"]+)"', lambda mm: 'href="#%s%s"' % (p, mm.group(1)), body)
    sw, sh = w * scale, h * scale
    x = cx - sw / 2
    y = cy - sh / 2 if anchor == 'c' else cy - sh
    return '<svg x="%.1f" y="%.1f" width="%.1f" height="%.1f" viewBox="%s">%s</svg>\n' % (x, y, sw, sh, vb, body.strip())

def arrow(x1, y1, x2, y2):
    """A fat gold arrow from (x1,y1) to (x2,y2), ink outline."""
    a = math.atan2(y2 - y1, x2 - x1)
    L = math.hypot(x2 - x1, y2 - y1)
    pts = [(0, -6), (L - 18, -6), (L - 18, -15), (L, 0), (L - 18, 15), (L - 18, 6), (0, 6)]
    ca, sa = math.cos(a), math.sin(a)
    d = 'M' + ' L'.join('%.1f %.1f' % (x1 + px * ca - py * sa, y1 + px * sa + py * ca) for px, py in pts) + ' Z'
    return ('<path d="%s" fill="#f2b630" stroke="#2b1d14" stroke-width="3" stroke-linejoin="round"/>\n' % d)

def background(kind):
    grounds = {'grass': ('#9ccc5a', '#7fb446', '#5f9436'), 'parchment': ('#fbf0d4', '#f4e4bf', '#e2cb98'),
               'sky': ('#bfe0f5', '#8ec4ea', '#5f9fd0')}
    light, base, dark = grounds[kind]
    s = ('<defs><linearGradient id="bg" x1="0" y1="0" x2="0.3" y2="1"><stop offset="0" stop-color="%s"/>'
         '<stop offset="1" stop-color="%s"/></linearGradient></defs>\n' % (light, base))
    s += '<rect x="2" y="2" width="%d" height="%d" rx="14" fill="url(#bg)" stroke="#2b1d14" stroke-width="4"/>\n' % (W - 4, H - 4)
    s += '<path d="M10 %d Q%d %d %d %d" fill="none" stroke="%s" stroke-width="3" stroke-opacity=".5" stroke-linecap="round"/>\n' % (H - BAND - 4, W / 2, H - BAND - 14, W - 10, H - BAND - 4, dark)
    return s

def band():
    return ('<path d="M4 %d L%d %d L%d %d Q%d %d %d %d L18 %d Q4 %d 4 %d Z" fill="#2b1d14" fill-opacity=".86"/>\n'
            % (H - BAND, W - 4, H - BAND, W - 4, H - 18, W - 4, H - 4, W - 18, H - 4, H - 4, H - 4, H - 18))

def road(points, border='#8a6a3c', fill='#d8b97c'):
    d = 'M' + ' L'.join('%d %d' % p for p in points)
    return ('<path d="%s" fill="none" stroke="%s" stroke-width="38" stroke-linejoin="round" stroke-linecap="round"/>\n'
            '<path d="%s" fill="none" stroke="%s" stroke-width="32" stroke-linejoin="round" stroke-linecap="round"/>\n'
            '<path d="%s" fill="none" stroke="#e6cf9c" stroke-width="10" stroke-linejoin="round" stroke-linecap="round"/>\n' % (d, border, d, fill, d))

def slide(n, comment, kind, parts):
    s = '<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" viewBox="0 0 %d %d">\n' % (W, H, W, H)
    s += '<!-- Tutorial slide %d: %s The caption is drawn by the game on the dark band at the bottom. -->\n' % (n, comment)
    s += background(kind) + ''.join(parts) + band() + '</svg>\n'
    open(SP + 'tutorial_slide_%d.svg' % n, 'w').write(s)

mid = (H - BAND) / 2 + 6
# 1: build on a placement
slide(1, 'build a tower on an empty placement.', 'grass', [
    road([(0, 150), (480, 150)]),
    embed('tower_pos_grass', 120, mid + 10, 1.3),
    embed('tutorial_hand', 120, mid - 20, 0.9, 'b'),
    arrow(185, mid, 285, mid),
    embed('tower_pos_grass', 360, mid + 40, 1.3),
    embed('tower_archer_1', 360, mid + 52, 0.85, 'b'),
    embed('coin', 250, 50, 1.0),
])
# 2: upgrade and sell
slide(2, 'upgrade a tower, or sell it.', 'grass', [
    embed('tower_archer_1', 100, mid + 62, 0.8, 'b'),
    arrow(150, mid, 220, mid),
    embed('tower_archer_3', 290, mid + 62, 0.8, 'b'),
    embed('button_upgrade', 185, 50, 0.7),
    embed('button_sell', 410, mid - 20, 0.9),
    embed('coin', 410, mid + 40, 1.0),
])
# 3: call a wave early for coins
slide(3, 'call the next wave early for bonus coins.', 'grass', [
    road([(0, 120), (200, 120), (300, 170), (480, 170)]),
    embed('wave_mark', 110, 110, 1.0),
    embed('tutorial_hand', 110, 78, 0.8, 'b'),
    arrow(175, 70, 265, 70),
    embed('coin', 320, 62, 1.1), embed('coin', 360, 50, 1.1), embed('coin', 400, 66, 1.1),
    embed('enemy_bandit_knife', 420, 175, 0.9, 'b'),
])
# 4: the five skills
skills = ['skill_guardian', 'skill_freeze', 'skill_fire_of_lord', 'skill_mine_on_road', 'skill_poison']
parts4 = []
for i, sk in enumerate(skills):
    x = 64 + i * 88
    parts4.append(embed('skill_frame_selected' if i == 0 else 'skill_frame', x, 112, 0.9))
    parts4.append(embed(sk, x, 112, 0.9))
parts4.append(embed('tutorial_hand', 64, 92, 0.7, 'b'))
slide(4, 'the five skills: guardians, freeze, fire from the sky, mines and poison.', 'sky', parts4)
# 5: stars and difficulties
parts5 = []
for col, (button, star) in enumerate([('level_button_normal', 'star_white'), ('level_button_hard', 'star_blue'), ('level_button_nightmate', 'star_yellow')]):
    x = 90 + col * 150
    parts5.append(embed(button, x, 70, 0.8))
    parts5.append(embed(star, x, 70, 1.3))
    for k in range(3):
        parts5.append(embed(star if k <= col else 'star_empty', x - 38 + k * 38, 160 - (8 if k == 1 else 0), 0.9))
slide(5, 'stars and the three difficulties.', 'parchment', parts5)
# 6: the upgrade tree
rows = [48, 112, 176]
parts6 = ['<g stroke="#6b4224" stroke-width="6" stroke-linecap="round">']
for x in (110, 240, 370):
    parts6.append('<path d="M%d %d L%d %d"/><path d="M%d %d L%d %d"/>' % (x, rows[0] + 28, x, rows[1] - 28, x, rows[1] + 28, x, rows[2] - 28))
parts6.append('</g>\n')
for col, (icon, star) in enumerate([('icon_tower_archer', 'star_white'), ('icon_tower_magic', 'star_blue'), ('icon_tower_cannonner', 'star_yellow')]):
    x = 110 + col * 130
    for row, y in enumerate(rows):
        parts6.append(embed('upgrade_frame', x, y, 0.62))
        parts6.append(embed(icon if row == 0 else star, x, y, 0.62 if row == 0 else 0.8))
slide(6, 'the upgrade tree, paid in stars.', 'parchment', parts6)
