#!/usr/bin/env python3
"""Writes the game's rigs from a few body plans and palettes: tools/make_rigs.py assets/skeletons"""
import json, os, sys

OUT = sys.argv[1]

def hexc(c): return c
def darker(c, f=0.45):
    r, g, b = int(c[0:2], 16), int(c[2:4], 16), int(c[4:6], 16)
    return "%02x%02x%02x" % (int(r * f), int(g * f), int(b * f))

MONSTER = ["passive_idle", "active_start", "active_end", "active_idle", "active_attack", "active_hit"]
HERO = ["passive_idle", "active_start", "active_idle", "active_hit", "active_attack"]

class Rig:
    def __init__(self, name, mix=0.0):
        self.name = name; self.mix = mix
        self.bones = []; self.slots = []; self.parts = {}; self.skins = {}; self.anims = {}; self.events = {}
    def bone(self, name, parent=None, x=0, y=0, rotation=0, sx=1, sy=1):
        b = {"name": name}
        if parent: b["parent"] = parent
        if x: b["x"] = x
        if y: b["y"] = y
        if rotation: b["rotation"] = rotation
        if sx != 1: b["scaleX"] = sx
        if sy != 1: b["scaleY"] = sy
        self.bones.append(b)
    def part(self, name, shape, w, h, fill, line=3, shade=0.25, radius=0, points=None, outline=None):
        p = {"name": name, "shape": shape, "width": w, "height": h, "fill": fill,
             "outline": outline or darker(fill, 0.35), "line": line, "shade": shade}
        if radius: p["radius"] = radius
        if points: p["points"] = points
        self.parts[name] = p
    def slot(self, name, bone, attachment=None, color=None):
        s = {"name": name, "bone": bone}
        if attachment: s["attachment"] = attachment
        if color: s["color"] = color
        self.slots.append(s)
    def attach(self, skin, slot, att, sprite, x=0, y=0, rotation=0):
        a = {"sprite": sprite}
        if x: a["x"] = x
        if y: a["y"] = y
        if rotation: a["rotation"] = rotation
        self.skins.setdefault(skin, {}).setdefault(slot, {})[att] = a
    def anim(self, name, bones=None, slots=None, events=None):
        a = {}
        if bones: a["bones"] = bones
        if slots: a["slots"] = slots
        if events: a["events"] = events
        self.anims[name] = a
    def write(self):
        doc = {"name": self.name, "defaultMix": self.mix, "bones": self.bones, "slots": self.slots,
               "skins": self.skins, "events": self.events, "animations": self.anims,
               "parts": list(self.parts.values())}
        with open(os.path.join(OUT, self.name + ".json"), "w") as f:
            json.dump(doc, f, indent=1)
            f.write("\n")

def rot(keys, curve="smooth"):
    return [{"time": t, "angle": a, "curve": curve} for t, a in keys]
def tr(keys, curve="smooth"):
    return [{"time": t, "x": x, "y": y, "curve": curve} for t, x, y in keys]
def sc(keys, curve="smooth"):
    return [{"time": t, "x": x, "y": y, "curve": curve} for t, x, y in keys]
def col(keys):
    return [{"time": t, "color": c} for t, c in keys]

# ---- the figure clips, shared by every body plan through bone roles --------------------------
# roles: root, core (the body), head, front (the striking limb), back (the other limb), extras
# (tails, wings) that sway; flash: the slots that redden when hit; eyes: (slot, open, closed).

def figure_clips(rig, roles, names, hit_flash, eyes, sway=1.0, lunge=30):
    R, C, H, F, B = roles["root"], roles["core"], roles["head"], roles["front"], roles["back"]
    extras = roles.get("extras", [])
    blink = {}
    for slot, opened, closed in eyes:
        blink[slot] = {"attachment": [{"time": 0, "name": opened}, {"time": 1.6, "name": closed},
                                      {"time": 1.75, "name": opened}]}
    def sways(amount, period):
        out = {}
        for i, e in enumerate(extras):
            s = amount if i % 2 == 0 else -amount
            out[e] = {"rotate": rot([(0, 0), (period / 2, s), (period, 0)])}
        return out
    clips = {}
    b = {C: {"scale": sc([(0, 1, 1), (1.0, 1.02, 1.04), (2.0, 1, 1)])},
         H: {"rotate": rot([(0, 0), (1.0, 2 * sway), (2.0, 0)])},
         F: {"rotate": rot([(0, 0), (1.0, -4 * sway), (2.0, 0)])},
         B: {"rotate": rot([(0, 0), (1.0, 4 * sway), (2.0, 0)])}}
    b.update(sways(6 * sway, 2.0))
    clips["passive_idle"] = (b, blink)
    clips["active_start"] = ({R: {"translate": tr([(0, 0, 0), (0.15, 0, -8), (0.4, 0, 0)])},
                              C: {"scale": sc([(0, 1, 1), (0.15, 1.06, 0.94), (0.3, 0.97, 1.06), (0.4, 1, 1)])},
                              H: {"rotate": rot([(0, 0), (0.2, -6), (0.4, 0)])},
                              F: {"rotate": rot([(0, 0), (0.25, 18), (0.4, 8)])}}, {})
    clips["active_end"] = ({R: {"translate": tr([(0, 0, 0), (0.2, 0, -5), (0.4, 0, 0)])},
                            F: {"rotate": rot([(0, 8), (0.4, 0)])},
                            H: {"rotate": rot([(0, 0), (0.2, 4), (0.4, 0)])}}, {})
    b = {R: {"translate": tr([(0, 0, 0), (0.6, 0, -6), (1.2, 0, 0)])},
         C: {"rotate": rot([(0, 0), (0.6, -2), (1.2, 0)])},
         H: {"rotate": rot([(0, 0), (0.6, 3 * sway), (1.2, 0)])},
         F: {"rotate": rot([(0, 8), (0.6, 16), (1.2, 8)])},
         B: {"rotate": rot([(0, 0), (0.6, -8), (1.2, 0)])}}
    b.update(sways(10 * sway, 1.2))
    clips["active_idle"] = (b, {})
    clips["active_attack"] = ({R: {"translate": tr([(0, 0, 0), (0.2, -10, 0), (0.32, lunge, 4), (0.6, 0, 0)])},
                               C: {"rotate": rot([(0, 0), (0.2, 8), (0.32, -10), (0.6, 0)])},
                               H: {"rotate": rot([(0, 0), (0.2, 6), (0.32, -6), (0.6, 0)])},
                               F: {"rotate": rot([(0, 8), (0.2, 70), (0.32, -60), (0.6, 8)])},
                               B: {"rotate": rot([(0, 0), (0.2, -10), (0.32, 12), (0.6, 0)])}}, {})
    flash = {}
    for s in hit_flash:
        flash[s] = {"color": col([(0, "ffffff"), (0.08, "ff7070"), (0.4, "ffffff")])}
    clips["active_hit"] = ({R: {"translate": tr([(0, 0, 0), (0.08, -18, 0), (0.4, 0, 0)])},
                            C: {"rotate": rot([(0, 0), (0.08, 12), (0.4, 0)])},
                            H: {"rotate": rot([(0, 0), (0.1, 10), (0.4, 0)])}}, flash)
    for n in names:
        bones, slots = clips[n]
        rig.anim(n, bones, slots)

# ---- body plans ------------------------------------------------------------------------------
# A palette: skin, cloth, accent, eye (pupil); plus options.

def eyes_parts(rig, skin, pal, size=12):
    sfx = "" if skin == "default" else "." + skin
    rig.part("eye" + sfx, "ellipse", size, size, "ffffff", line=2, shade=0.0, outline="222222")
    rig.part("pupil" + sfx, "ellipse", size * 0.5, size * 0.5, pal.get("eye", "222222"), line=0, shade=0)
    rig.part("eye_closed" + sfx, "rect", size, 4, "222222", line=0, shade=0, radius=2)

def biped(name, palettes, hat=None, weapon="sword", hero=False, wings=False, floating=False, scale=1.0):
    rig = Rig(name)
    rig.bone("root", sx=scale, sy=scale)
    rig.bone("hips", "root", y=-40)
    rig.bone("torso", "hips", y=5)
    rig.bone("head", "torso", y=92)
    rig.bone("armL", "torso", x=-34, y=72, rotation=-10)
    rig.bone("armR", "torso", x=34, y=72, rotation=10)
    rig.bone("handR", "armR", y=-58)
    extras = []
    if not hero:
        rig.bone("legL", "hips", x=-16, y=4)
        rig.bone("legR", "hips", x=16, y=4)
    if wings:
        rig.bone("wingL", "torso", x=-20, y=70)
        rig.bone("wingR", "torso", x=20, y=70)
        extras = ["wingL", "wingR"]
    # draw order, back to front
    if wings:
        rig.slot("wingL", "wingL", "wing"); rig.slot("wingR", "wingR", "wing")
    rig.slot("armL", "armL", "arm")
    if not hero:
        rig.slot("legL", "legL", "leg"); rig.slot("legR", "legR", "leg")
    rig.slot("torso", "torso", "torso")
    rig.slot("head", "head", "head")
    rig.slot("eyeL", "head", "eye"); rig.slot("eyeR", "head", "eye")
    rig.slot("pupilL", "head", "pupil"); rig.slot("pupilR", "head", "pupil")
    rig.slot("mouth", "head", "mouth")
    if hat:
        rig.slot("hat", "head", "hat")
    if weapon:
        rig.slot("weapon", "handR", "weapon")
    rig.slot("armR", "armR", "arm")
    for skin, pal in palettes.items():
        sfx = "" if skin == "default" else "." + skin
        body, cloth, accent = pal["skin"], pal["cloth"], pal["accent"]
        rig.part("torso" + sfx, "rect", 62, 84, cloth, radius=18)
        rig.part("head" + sfx, "ellipse", 66, 62, body)
        rig.part("arm" + sfx, "rect", 18, 62, body if pal.get("bare") else cloth, radius=9)
        rig.part("leg" + sfx, "rect", 20, 46, darker(cloth, 0.7), radius=8)
        rig.part("mouth" + sfx, "rect", 22, 6, darker(body, 0.4), line=0, radius=3, shade=0)
        eyes_parts(rig, skin, pal)
        if wings:
            rig.part("wing" + sfx, "polygon", 70, 60, accent, points=[[0, 60], [70, 40], [20, 0]])
        if hat:
            shape = {"horns": ("polygon", 70, 34, [[0, 0], [70, 0], [62, 34], [35, 8], [8, 34]]),
                     "helmet": ("rect", 72, 30, None), "crown": ("polygon", 60, 30, [[0, 0], [60, 0], [60, 30], [45, 14], [30, 30], [15, 14], [0, 30]]),
                     "hood": ("polygon", 80, 60, [[0, 0], [80, 0], [40, 60]]), "cap": ("rect", 64, 20, None),
                     "leaves": ("ellipse", 90, 50, None), "tophat": ("rect", 44, 46, None)}[hat]
            rig.part("hat" + sfx, shape[0], shape[1], shape[2], accent, radius=8 if shape[0] == "rect" else 0, points=shape[3])
        if weapon:
            shapes = {"sword": ("polygon", 14, 80, [[4, 0], [10, 0], [10, 66], [7, 80], [4, 66]]),
                      "club": ("rect", 22, 70, None), "staff": ("rect", 10, 100, None),
                      "dagger": ("polygon", 10, 40, [[2, 0], [8, 0], [8, 30], [5, 40], [2, 30]]),
                      "axe": ("polygon", 40, 70, [[16, 0], [24, 0], [24, 48], [40, 40], [40, 70], [24, 62], [16, 62]]),
                      "claw": ("polygon", 30, 26, [[0, 0], [30, 8], [6, 12], [28, 26], [0, 20]]),
                      "hook": ("polygon", 30, 50, [[10, 0], [18, 0], [18, 36], [30, 44], [22, 50], [10, 40]]),
                      "wrench": ("rect", 14, 64, None), "bottle": ("ellipse", 22, 34, None),
                      "book": ("rect", 36, 44, None)}[weapon]
            rig.part("weapon" + sfx, shapes[0], shapes[1], shapes[2], pal.get("metal", "c8c8d0"),
                     radius=5 if shapes[0] == "rect" else 0, points=shapes[3])
        rig.attach(skin, "torso", "torso", "torso" + sfx, y=42)
        rig.attach(skin, "head", "head", "head" + sfx, y=18)
        rig.attach(skin, "armL", "arm", "arm" + sfx, y=-26)
        rig.attach(skin, "armR", "arm", "arm" + sfx, y=-26)
        if not hero:
            rig.attach(skin, "legL", "leg", "leg" + sfx, y=-20)
            rig.attach(skin, "legR", "leg", "leg" + sfx, y=-20)
        for side, x in (("L", -14), ("R", 14)):
            rig.attach(skin, "eye" + side, "eye", "eye" + sfx, x=x, y=22)
            rig.attach(skin, "eye" + side, "eye_closed", "eye_closed" + sfx, x=x, y=22)
            rig.attach(skin, "pupil" + side, "pupil", "pupil" + sfx, x=x + 1, y=21)
        rig.attach(skin, "mouth", "mouth", "mouth" + sfx, y=2)
        if wings:
            rig.attach(skin, "wingL", "wing", "wing" + sfx, x=-30, rotation=10)
            rig.attach(skin, "wingR", "wing", "wing" + sfx, x=30, rotation=-10)
        if hat:
            rig.attach(skin, "hat", "hat", "hat" + sfx, y=52)
        if weapon:
            rig.attach(skin, "weapon", "weapon", "weapon" + sfx, y=-20, rotation=180)
    roles = {"root": "root", "core": "torso", "head": "head", "front": "armR", "back": "armL", "extras": extras}
    flash = ["torso", "head"]
    figure_clips(rig, roles, HERO if hero else MONSTER, flash,
                 [("eyeL", "eye", "eye_closed"), ("eyeR", "eye", "eye_closed")])
    if floating:
        rig.anims["passive_idle"]["bones"]["root"] = {"translate": tr([(0, 0, 0), (1.0, 0, 8), (2.0, 0, 0)])}
    return rig

def quadruped(name, palettes, horns=False, tail=True, wings=False, scale=1.0):
    rig = Rig(name)
    rig.bone("root", sx=scale, sy=scale)
    rig.bone("body", "root", y=-20)
    rig.bone("head", "body", x=58, y=26)
    rig.bone("legFL", "body", x=34, y=-22); rig.bone("legFR", "body", x=44, y=-22)
    rig.bone("legBL", "body", x=-38, y=-22); rig.bone("legBR", "body", x=-28, y=-22)
    extras = []
    if tail:
        rig.bone("tail", "body", x=-62, y=10); extras.append("tail")
    if wings:
        rig.bone("wingL", "body", x=-6, y=30); rig.bone("wingR", "body", x=6, y=30); extras += ["wingL", "wingR"]
    if wings: rig.slot("wingL", "wingL", "wing")
    rig.slot("legFL", "legFL", "leg"); rig.slot("legBL", "legBL", "leg")
    if tail: rig.slot("tail", "tail", "tail")
    rig.slot("body", "body", "body")
    rig.slot("legFR", "legFR", "leg"); rig.slot("legBR", "legBR", "leg")
    rig.slot("head", "head", "head")
    if horns: rig.slot("horns", "head", "horns")
    rig.slot("eye", "head", "eye"); rig.slot("pupil", "head", "pupil")
    rig.slot("snout", "head", "snout")
    if wings: rig.slot("wingR", "wingR", "wing")
    for skin, pal in palettes.items():
        sfx = "" if skin == "default" else "." + skin
        body, accent = pal["skin"], pal["accent"]
        rig.part("body" + sfx, "ellipse", 140, 76, body)
        rig.part("head" + sfx, "ellipse", 62, 54, body)
        rig.part("leg" + sfx, "rect", 20, 44, darker(body, 0.8), radius=8)
        rig.part("snout" + sfx, "ellipse", 30, 22, accent)
        eyes_parts(rig, skin, pal)
        if tail: rig.part("tail" + sfx, "polygon", 50, 20, body, points=[[50, 6], [50, 16], [0, 20], [6, 10]])
        if horns: rig.part("horns" + sfx, "polygon", 50, 30, "f0e6c8", points=[[0, 0], [50, 0], [44, 30], [25, 8], [6, 30]])
        if wings: rig.part("wing" + sfx, "polygon", 110, 80, accent, points=[[0, 0], [110, 80], [60, 10], [30, 40]])
        rig.attach(skin, "body", "body", "body" + sfx)
        rig.attach(skin, "head", "head", "head" + sfx, x=10, y=8)
        for leg in ("legFL", "legFR", "legBL", "legBR"):
            rig.attach(skin, leg, "leg", "leg" + sfx, y=-18)
        rig.attach(skin, "snout", "snout", "snout" + sfx, x=36, y=0)
        rig.attach(skin, "eye", "eye", "eye" + sfx, x=18, y=16)
        rig.attach(skin, "eye", "eye_closed", "eye_closed" + sfx, x=18, y=16)
        rig.attach(skin, "pupil", "pupil", "pupil" + sfx, x=20, y=15)
        if tail: rig.attach(skin, "tail", "tail", "tail" + sfx, x=-22)
        if horns: rig.attach(skin, "horns", "horns", "horns" + sfx, y=34)
        if wings:
            rig.attach(skin, "wingL", "wing", "wing" + sfx, x=-40, y=40)
            rig.attach(skin, "wingR", "wing", "wing" + sfx, x=-30, y=36)
    roles = {"root": "root", "core": "body", "head": "head", "front": "legFR", "back": "legBL", "extras": extras}
    figure_clips(rig, roles, MONSTER, ["body", "head"], [("eye", "eye", "eye_closed")], lunge=40)
    # The bite: the head lunges rather than a limb.
    rig.anims["active_attack"]["bones"]["head"] = {"rotate": rot([(0, 0), (0.2, 20), (0.32, -25), (0.6, 0)]),
                                                   "translate": tr([(0, 0, 0), (0.32, 16, -6), (0.6, 0, 0)])}
    return rig

def blob(name, palettes, crown=False, scale=1.0, arms=False):
    rig = Rig(name)
    rig.bone("root", sx=scale, sy=scale)
    rig.bone("body", "root", y=-60)
    rig.bone("top", "body", y=110)
    rig.bone("armL", "body", x=-58, y=50); rig.bone("armR", "body", x=58, y=50)
    if arms: rig.slot("armL", "armL", "arm")
    rig.slot("body", "body", "body")
    rig.slot("eyeL", "top", "eye"); rig.slot("eyeR", "top", "eye")
    rig.slot("pupilL", "top", "pupil"); rig.slot("pupilR", "top", "pupil")
    rig.slot("mouth", "top", "mouth")
    if crown: rig.slot("crown", "top", "crown")
    if arms: rig.slot("armR", "armR", "arm")
    for skin, pal in palettes.items():
        sfx = "" if skin == "default" else "." + skin
        body = pal["skin"]
        rig.part("body" + sfx, "ellipse", 130, 120, body, shade=0.35)
        rig.part("mouth" + sfx, "ellipse", 34, 14, darker(body, 0.35), line=0)
        eyes_parts(rig, skin, pal, size=16)
        if crown: rig.part("crown" + sfx, "polygon", 60, 30, pal["accent"], points=[[0, 0], [60, 0], [60, 30], [45, 14], [30, 30], [15, 14], [0, 30]])
        if arms: rig.part("arm" + sfx, "rect", 24, 70, darker(body, 0.85), radius=11)
        rig.attach(skin, "body", "body", "body" + sfx, y=58)
        for side, x in (("L", -20), ("R", 20)):
            rig.attach(skin, "eye" + side, "eye", "eye" + sfx, x=x, y=-30)
            rig.attach(skin, "eye" + side, "eye_closed", "eye_closed" + sfx, x=x, y=-30)
            rig.attach(skin, "pupil" + side, "pupil", "pupil" + sfx, x=x, y=-31)
        rig.attach(skin, "mouth", "mouth", "mouth" + sfx, y=-56)
        if crown: rig.attach(skin, "crown", "crown", "crown" + sfx, y=6)
        if arms:
            rig.attach(skin, "armL", "arm", "arm" + sfx, y=-28)
            rig.attach(skin, "armR", "arm", "arm" + sfx, y=-28)
    roles = {"root": "root", "core": "body", "head": "top", "front": "armR", "back": "armL"}
    figure_clips(rig, roles, MONSTER, ["body"], [("eyeL", "eye", "eye_closed"), ("eyeR", "eye", "eye_closed")])
    # Squash and stretch carries a blob's moods.
    rig.anims["passive_idle"]["bones"]["body"] = {"scale": sc([(0, 1, 1), (1.0, 1.06, 0.94), (2.0, 1, 1)])}
    rig.anims["active_attack"]["bones"]["body"] = {"scale": sc([(0, 1, 1), (0.2, 1.15, 0.85), (0.32, 0.85, 1.2), (0.6, 1, 1)])}
    return rig

def tree(name, palettes, scale=1.0):
    rig = biped(name, palettes, hat="leaves", weapon="club", scale=scale)
    return rig

def P(skin, cloth, accent, **kw):
    d = {"skin": skin, "cloth": cloth, "accent": accent}; d.update(kw); return d

def skins(default, **named):
    d = {"default": default}; d.update(named); return d

rigs = []
# monsters and minions
bone_pal = lambda tint: P("e8e2cf", "b9b29c" if tint == 0 else ("8f8a7a" if tint == 1 else "d8c060"), "f0d070", bare=True, eye="e04040")
rigs.append(biped("skeleton-prefab", skins(bone_pal(0), skeleton1=bone_pal(0), skeleton2=bone_pal(1),
                  skeleton3=P("f4eedc", "7a2a40", "f0c040", eye="40e0ff", bare=True)), hat=None, weapon="sword"))
rigs[-1].anims  # the king wears his crown through the skin's accent
rigs.append(biped("minion-skeleton", skins(bone_pal(0), skeleton1=bone_pal(0), skeleton2=bone_pal(1)), weapon="sword", scale=0.8))
rigs.append(biped("minion-ancient-skeleton", skins(bone_pal(1)), weapon="axe", scale=0.8))
gob = lambda s, c: P(s, c, "b08040")
rigs.append(biped("gobloid-prefab", skins(gob("7cb84a", "8a5a30"), goblin1=gob("7cb84a", "8a5a30"),
                  goblin2=gob("5c9a3a", "5a4a80"), goblin3=P("9ad060", "a02828", "f0c040")), hat="cap", weapon="club", scale=0.9))
rigs.append(quadruped("nukedog-prefab", skins(P("b8c040", "", "6a7020", eye="30ff30"))))
rigs.append(quadruped("bear-prefab", skins(P("8b5a2b", "", "c89060"), bear1=P("8b5a2b", "", "c89060"),
                      bear2=P("5a6a3a", "", "9ab070", eye="a020a0")), tail=False, scale=1.1))
cul = lambda c: P("e0c0a0", c, "302030")
rigs.append(biped("cooltist-prefab", skins(cul("5a2a6a"), cooltist1=cul("5a2a6a"), cooltist2=cul("2a5a3a")), hat="hood", weapon="dagger"))
har = lambda s, a: P(s, "7a5a8a", a)
rigs.append(biped("harpy-prefab", skins(har("e0b0a0", "8a6ab0"), harpy1=har("e0b0a0", "8a6ab0"),
                  harpy2=har("c0d0e0", "60a0d0")), weapon="claw", wings=True, floating=True))
rigs.append(biped("ghostking-prefab", skins(P("c8e8f0", "90b8d0", "f0d060", eye="203050", bare=True)), hat="crown", weapon="staff", floating=True))
rigs.append(biped("pirate-prefab", skins(P("e0b090", "304060", "c03030")), hat="tophat", weapon="hook"))
rigs.append(blob("slime-prefab", skins(P("60c060", "", "408040"))))
rigs.append(biped("viking-prefab", skins(P("f0c8a0", "7a5030", "c0c0c8")), hat="horns", weapon="axe", scale=1.05))
gua = lambda c: P("f0c8a0", c, "d0d0d8")
rigs.append(biped("royalguard-prefab", skins(gua("2a4aa0"), guard1=gua("2a4aa0"), guard2=gua("a02a2a")), hat="helmet", weapon="sword"))
rigs.append(biped("trickster-prefab", skins(P("f0c8a0", "a03080", "f0e040")), hat="hood", weapon="dagger"))
rigs.append(biped("peasant-prefab", skins(P("e8b890", "8a7a50", "c0a060")), hat="cap", weapon="staff"))
jac = lambda s, a: P(s, "", a)
rigs.append(quadruped("jackal-prefab", skins(jac("c09050", "e0c090"), dog1=jac("c09050", "e0c090"),
                      dog2=jac("8a7a6a", "b0a090"), dog3=jac("3a3a40", "a03030"))))
rigs.append(biped("biker-prefab", skins(P("e0b090", "202020", "c0c0c8")), hat="helmet", weapon="wrench"))
rigs.append(tree("elmer-prefab", skins(P("8a6a40", "6a5030", "50a040", bare=True), elmer=P("8a6a40", "6a5030", "50a040", bare=True),
                 treeant=P("7a5a30", "5a4020", "3a8a30", bare=True)), scale=1.1))
rigs.append(biped("bullgur-prefab", skins(P("f0c8a0", "a03030", "303030")), hat="tophat", weapon="sword"))
rigs.append(biped("collector-prefab", skins(P("b0a0c0", "303050", "e0c040", eye="e0c040")), hat="tophat", weapon="book", scale=1.1))
rigs.append(blob("swampalina-prefab", skins(P("5a8a4a", "", "c040a0")), crown=True, arms=True, scale=1.1))
rigs.append(quadruped("itchitah-prefab", skins(P("e0a040", "", "f0d090"))))
rigs.append(biped("voduvavo-prefab", skins(P("6a4a3a", "402040", "e0e0c0", eye="f04040")), hat="horns", weapon="staff", scale=1.1))
rob = lambda c, a: P("a0a8b0", c, a, eye="40c0ff", metal="808890")
rigs.append(biped("automaton-prefab", skins(rob("7a8088", "c08030"), robot1=rob("7a8088", "c08030"),
                  robot2=rob("4a6a8a", "40c0c0")), hat="helmet", weapon="wrench"))
rigs.append(biped("druid-prefab", skins(P("e8c8a0", "3a7a3a", "a0d060")), hat="hood", weapon="staff"))
rigs.append(blob("trashgolem-prefab", skins(P("7a7a6a", "", "a08a50")), arms=True, scale=1.1))
rigs.append(blob("minion-trashgolem", skins(P("7a7a6a", "", "a08a50")), arms=True, scale=0.8))
rigs.append(tree("minion-treant", skins(P("7a5a30", "5a4020", "3a8a30", bare=True)), scale=0.8))
rigs.append(quadruped("dragon-prefab", skins(P("b03030", "", "f0a030", eye="f0f040")), horns=True, wings=True, scale=1.25))
rigs.append(biped("elf-gangster", skins(P("e8d0b0", "303040", "40c080")), hat="cap", weapon="dagger"))
rigs.append(biped("zevevuz", skins(P("9a70c0", "402a60", "f0c040", eye="f0f040")), hat="horns", weapon="staff"))
rigs.append(biped("zevevuz-minion", skins(P("9a70c0", "402a60", "f0c040", eye="f0f040")), hat="horns", weapon="claw", scale=0.8))
rigs.append(biped("cardoso-prefab", skins(P("d8d0e0", "200a20", "a01030", eye="c01020")), hat="tophat", weapon="staff", scale=1.1))
vid = lambda s, a: P(s, "", a)
rigs.append(quadruped("vido-prefab", skins(vid("a07850", "e0c8a0"), vido1=vid("a07850", "e0c8a0"), vido2=vid("8a6a4a", "d0b890"),
                      vido3=vid("6a5a4a", "c0a070"), vido4=vid("4a4a5a", "e0c040")), scale=0.85))

# heroes: cards and bubbles share the bust, the bubble smaller
heroes = {"revaderiv": (P("f0c8a0", "a03030", "c0c0c8"), "helmet", "sword"),
          "vaziv": (P("e8c0a0", "3a3a50", "40a060"), "hood", "dagger"),
          "vadi": (P("f4d8c0", "e8e0c8", "e0b040"), "crown", "staff"),
          "vavivovi": (P("d8a880", "5a3a80", "f0c040"), "tophat", "book"),
          "devevad": (P("c89870", "6a4a2a", "a0a0a8"), "horns", "axe"),
          "yorwen": (P("f0d0b0", "3a6a3a", "c08040"), "cap", "bottle")}
for hero, (pal, hat, weapon) in heroes.items():
    rigs.append(biped(hero + "-card-prefab", skins(pal), hat=hat, weapon=weapon, hero=True))
    rigs.append(biped(hero + "-bubble-prefab", skins(pal), hat=hat, weapon=weapon, hero=True, scale=0.6))
shadow = P("8a80a0", "201830", "a040e0", eye="e040ff")
rigs.append(biped("shadow-vadi-prefab", skins(shadow), hat="crown", weapon="staff", hero=True))
rigs.append(biped("shadow-vadi-bubble-prefab", skins(shadow), hat="crown", weapon="staff", hero=True, scale=0.6))

# ---- the narrator ------------------------------------------------------------------------------
def narrator():
    rig = Rig("velkin", mix=0.2)
    rig.bone("root")
    rig.bone("body", "root", y=-200)
    rig.bone("head", "body", y=330)
    rig.bone("browL", "head", x=-30, y=40); rig.bone("browR", "head", x=30, y=40)
    rig.bone("jaw", "head", y=-30)
    rig.bone("coatL", "body", x=-20, y=300); rig.bone("coatR", "body", x=20, y=300)
    rig.bone("armL", "body", x=-110, y=280, rotation=-15); rig.bone("armR", "body", x=110, y=280, rotation=15)
    rig.bone("box", "root", y=-110)
    rig.bone("lid", "box", x=-130, y=75)
    rig.slot("coatLining", "body", "lining")
    rig.slot("armL", "armL", "arm"); rig.slot("armR", "armR", "arm")
    rig.slot("coatL", "coatL", "coatL"); rig.slot("coatR", "coatR", "coatR")
    rig.slot("head", "head", "head")
    rig.slot("eyeL", "head", "eye"); rig.slot("eyeR", "head", "eye")
    rig.slot("browL", "browL", "brow"); rig.slot("browR", "browR", "brow")
    rig.slot("beard", "head", "beard")
    rig.slot("mouth", "jaw", "mouth_closed")
    rig.slot("hat", "head", "hat")
    rig.slot("box", "box", None); rig.slot("lid", "lid", None); rig.slot("lid2", "lid", None)
    pal = {"skin": "e8c09a", "coat": "5a2a3a", "lining": "c8a040"}
    rig.part("lining", "rect", 200, 300, pal["lining"], radius=30)
    rig.part("coatL", "polygon", 120, 320, pal["coat"], points=[[0, 0], [120, 0], [120, 320], [20, 300]])
    rig.part("coatR", "polygon", 120, 320, pal["coat"], points=[[0, 0], [120, 0], [100, 300], [0, 320]])
    rig.part("arm", "rect", 50, 220, pal["coat"], radius=24)
    rig.part("head", "ellipse", 150, 140, pal["skin"])
    rig.part("eye", "ellipse", 22, 22, "ffffff", line=3, outline="222222", shade=0)
    rig.part("eye_closed", "rect", 22, 6, "222222", line=0, radius=3, shade=0)
    rig.part("brow", "rect", 40, 10, "5a4030", line=0, radius=4, shade=0)
    rig.part("beard", "polygon", 130, 90, "8a7a70", points=[[0, 90], [130, 90], [65, 0]])
    rig.part("mouth_closed", "rect", 40, 8, "6a3030", line=0, radius=4, shade=0)
    rig.part("mouth_open", "ellipse", 40, 26, "6a3030", line=0, shade=0)
    rig.part("mouth_smile", "polygon", 46, 18, "6a3030", points=[[0, 18], [46, 18], [23, 0]], line=0)
    rig.part("hat", "rect", 130, 70, "302028", radius=14)
    rig.part("box_closed", "rect", 260, 160, "a07040", radius=10)
    rig.part("box_open", "rect", 260, 140, "805030", radius=10)
    rig.part("lid", "rect", 270, 30, "b08050", radius=8)
    rig.part("lid_label", "rect", 140, 20, "f0e0c0", radius=4, line=2)
    a = lambda slot, att, sprite, **kw: rig.attach("default", slot, att, sprite, **kw)
    a("coatLining", "lining", "lining", y=150)
    a("coatL", "coatL", "coatL", x=-60, y=-160); a("coatR", "coatR", "coatR", x=60, y=-160)
    a("armL", "arm", "arm", y=-100); a("armR", "arm", "arm", y=-100)
    a("head", "head", "head", y=30)
    a("eyeL", "eye", "eye", x=-30, y=20); a("eyeL", "eye_closed", "eye_closed", x=-30, y=20)
    a("eyeR", "eye", "eye", x=30, y=20); a("eyeR", "eye_closed", "eye_closed", x=30, y=20)
    a("browL", "brow", "brow"); a("browR", "brow", "brow")
    a("beard", "beard", "beard", y=-40)
    a("mouth", "mouth_closed", "mouth_closed"); a("mouth", "mouth_open", "mouth_open"); a("mouth", "mouth_smile", "mouth_smile")
    a("hat", "hat", "hat", y=110)
    a("box", "box_closed", "box_closed"); a("box", "box_open", "box_open", y=-10)
    a("lid", "lid", "lid", x=133); a("lid2", "label", "lid_label", x=133, y=2)
    breath = {"body": {"scale": sc([(0, 1, 1), (1.5, 1.01, 1.02), (3.0, 1, 1)])},
              "head": {"rotate": rot([(0, 0), (1.5, 2), (3.0, 0)])}}
    blink = {"eyeL": {"attachment": [{"time": 0, "name": "eye"}, {"time": 2.5, "name": "eye_closed"}, {"time": 2.65, "name": "eye"}]},
             "eyeR": {"attachment": [{"time": 0, "name": "eye"}, {"time": 2.5, "name": "eye_closed"}, {"time": 2.65, "name": "eye"}]}}
    def box(shown, lid_open=None, label=True):
        out = {"box": {"attachment": [{"time": 0, "name": shown}]},
               "lid": {"attachment": [{"time": 0, "name": "lid" if shown else ""}]},
               "lid2": {"attachment": [{"time": 0, "name": "label" if shown and label else ""}]}}
        return out
    def hold(arms_up):
        return {"armL": {"rotate": rot([(0, arms_up), (3.0, arms_up)])},
                "armR": {"rotate": rot([(0, -arms_up), (3.0, -arms_up)])}}
    def merge(*ds):
        out = {}
        for d in ds:
            for k, v in d.items():
                out.setdefault(k, {}).update(v)
        return out
    rig.anim("idle1", merge(breath), merge(blink, box("")))
    rig.anim("idle_without_box", merge(breath), merge(blink, box("")))
    rig.anim("lid_out", merge(breath, {"lid": {"rotate": rot([(0, 0), (0.6, 70)])}}), box("box_closed"))
    rig.anim("taking_closed_box_in", merge({"box": {"translate": tr([(0, 0, -400), (1.2, 0, 0)])}},
             {"armL": {"rotate": rot([(0, 0), (1.2, 40)])}, "armR": {"rotate": rot([(0, 0), (1.2, -40)])}}), box("box_closed"))
    rig.anim("idle_with_closed_box", merge(breath, hold(40)), merge(blink, box("box_closed")))
    rig.anim("box_opening", merge(hold(40), {"lid": {"rotate": rot([(0, 0), (0.4, 20), (1.0, 100)])}}), box("box_closed"))
    rig.anim("idle_with_opened_box", merge(breath, hold(40), {"lid": {"rotate": rot([(0, 100), (3.0, 100)])}}),
             merge(blink, box("box_open")))
    rig.anim("taking_opened_box_away", merge({"box": {"translate": tr([(0, 0, 0), (1.0, 0, -400)])},
                                              "lid": {"rotate": rot([(0, 100), (1.0, 100)])}},
             {"armL": {"rotate": rot([(0, 40), (1.0, 0)])}, "armR": {"rotate": rot([(0, -40), (1.0, 0)])}}), box("box_open"))
    rig.anim("bringing_box", merge({"box": {"translate": tr([(0, 300, -300), (1.2, 0, 0)])}}, hold(40)), box("box_closed"))
    rig.anim("heroes_choise_start", {"coatL": {"rotate": rot([(0, 0), (0.8, -35)])}, "coatR": {"rotate": rot([(0, 0), (0.8, 35)])},
                                     "armL": {"rotate": rot([(0, 0), (0.8, -50)])}, "armR": {"rotate": rot([(0, 0), (0.8, 50)])}}, box(""))
    rig.anim("heroes_choise_idle", merge(breath, {"coatL": {"rotate": rot([(0, -35), (1.5, -38), (3.0, -35)])},
                                                  "coatR": {"rotate": rot([(0, 35), (1.5, 38), (3.0, 35)])},
                                                  "armL": {"rotate": rot([(0, -50), (3.0, -50)])}, "armR": {"rotate": rot([(0, 50), (3.0, 50)])}}),
             merge(blink, box("")))
    # Face clips key only the face, so they play over any body clip on the second track.
    def talk(pattern, brow, mouth_open="mouth_open", length=0.6):
        keys = []
        step = length / len(pattern)
        for i, c in enumerate(pattern):
            keys.append({"time": round(i * step, 3), "name": mouth_open if c == "o" else "mouth_closed"})
        keys.append({"time": length, "name": "mouth_closed"})
        bones = {"browL": {"rotate": rot([(0, brow), (length, brow)])}, "browR": {"rotate": rot([(0, -brow), (length, -brow)])},
                 "jaw": {"translate": tr([(0, 0, 0), (length / 2, 0, -4), (length, 0, 0)])}}
        return bones, {"mouth": {"attachment": keys}}
    for name, pattern, brow, mouth in (("angry1v1", "ocoo", -18, "mouth_open"), ("angry2v1", "oocoo", -22, "mouth_open"),
                                       ("angry3v1", "ococ", -15, "mouth_open"), ("happy1v1", "osos", 10, "mouth_smile"),
                                       ("happy2v1", "ssoss", 12, "mouth_smile"), ("short1", "oc", 6, "mouth_open"),
                                       ("short2", "oco", 4, "mouth_open"), ("short3", "o", 8, "mouth_smile")):
        bones, slots = talk(pattern.replace("s", "o"), brow, mouth, length=0.3 + 0.1 * len(pattern))
        rig.anim(name, bones, slots)
    return rig

# ---- props: the small figures of screens and effects ------------------------------------------
def prop(name, body, clips, events=None, extra=None):
    """body: (shape, w, h, fill, points); clips: name -> (kind, duration); events: clip -> [(time, name)]."""
    rig = Rig(name)
    rig.bone("root")
    rig.bone("body", "root")
    rig.bone("shine", "body", y=body[2] * 0.25)
    rig.slot("body", "body", "body")
    rig.slot("shine", "shine", "shine")
    shape, w, h, fill, points = body
    rig.part("body", shape, w, h, fill, radius=12 if shape == "rect" else 0, points=points)
    rig.part("shine", "ellipse", w * 0.35, h * 0.2, "ffffffb0", line=0, shade=0)
    rig.attach("default", "body", "body", "body")
    rig.attach("default", "shine", "shine", "shine", x=-w * 0.15)
    for event_clip, keys in (events or {}).items():
        for _, ev in keys:
            rig.events[ev] = {}
    for clip, (kind, d) in clips.items():
        bones, slots = {}, {}
        if kind == "appear":
            bones["body"] = {"scale": sc([(0, 0, 0), (d * 0.7, 1.1, 1.1), (d, 1, 1)])}
        elif kind == "disappear":
            bones["body"] = {"scale": sc([(0, 1, 1), (d * 0.3, 1.1, 1.1), (d, 0, 0)])}
        elif kind == "idle":
            bones["body"] = {"translate": tr([(0, 0, 0), (d / 2, 0, 6), (d, 0, 0)]),
                             "scale": sc([(0, 1, 1), (d / 2, 1.03, 0.97), (d, 1, 1)])}
            bones["shine"] = {"translate": tr([(0, 0, 0), (d / 2, w * 0.2, 0), (d, 0, 0)])}
        elif kind == "lively":
            bones["body"] = {"rotate": rot([(0, 0), (d / 4, 6), (3 * d / 4, -6), (d, 0)]),
                             "scale": sc([(0, 1, 1), (d / 2, 1.08, 1.08), (d, 1, 1)])}
        elif kind == "play":
            bones["body"] = {"rotate": rot([(0, 0), (d / 3, 8), (2 * d / 3, -8), (d, 0)]),
                             "translate": tr([(0, 0, 0), (d / 2, 0, 20), (d, 0, 0)])}
            bones["shine"] = {"scale": sc([(0, 1, 1), (d / 2, 1.6, 1.6), (d, 1, 1)])}
        elif kind == "fade":
            bones["body"] = {"scale": sc([(0, 1, 1), (d, 0.8, 0.8)])}
            slots["body"] = {"color": col([(0, "ffffffff"), (d, "ffffff00")])}
            slots["shine"] = {"color": col([(0, "ffffffff"), (d, "ffffff00")])}
        elif kind == "fall":
            bones["body"] = {"rotate": rot([(0, 0), (d * 0.6, -80), (d, -90)]),
                             "translate": tr([(0, 0, 0), (d, 0, -h * 0.4)])}
        elif kind == "unfold":
            bones["body"] = {"scale": sc([(0, 0.05, 1), (d * 0.8, 1.05, 1), (d, 1, 1)])}
        a = {"bones": bones}
        if slots:
            a["slots"] = slots
        if events and clip in events:
            a["events"] = [{"time": t, "name": ev} for t, ev in events[clip]]
        rig.anims[clip] = a
    return rig

rigs.append(prop("spine-intro", ("rect", 300, 360, "4a3a2a", None), {"animation": ("play", 6.0)},
                 {"animation": [(1.5, "knock"), (3.0, "eye"), (4.2, "unlocking"), (5.2, "zoomin")]}))
rigs.append(prop("intro-logo", ("polygon", 420, 160, "d0a040", [[0, 40], [40, 0], [380, 0], [420, 40], [420, 120], [380, 160], [40, 160], [0, 120]]),
                 {"start": ("appear", 0.8), "idle": ("idle", 2.0)}))
rigs.append(prop("attack-bubble", ("ellipse", 120, 90, "fff8e8", None),
                 {"small_idle": ("idle", 1.6), "small_appear": ("appear", 0.3), "small_disappear": ("disappear", 0.3)}))
rigs.append(prop("tile-glow", ("ellipse", 260, 260, "fff0a060", None), {"idle": ("idle", 1.5)}))
def spider():
    """The spider that carries tiles off the board: a round body and head, eight legs, two eyes."""
    rig = Rig("spider")
    rig.bone("root")
    rig.bone("body", "root")
    rig.part("leg", "rect", 44, 7, "4a3450", line=2, shade=0.1, radius=3)
    rig.part("abdomen", "ellipse", 58, 52, "5a3c64")
    rig.part("mark", "ellipse", 16, 20, "c8a040", line=0, shade=0)
    rig.part("head", "ellipse", 34, 28, "6a4a74")
    rig.part("eye", "ellipse", 10, 10, "ffffff", line=2, shade=0.0, outline="222222")
    rig.part("pupil", "ellipse", 5, 5, "222222", line=0, shade=0)
    legs = []
    for side, sign in (("r", 1), ("l", -1)):
        for k, angle in enumerate((45, 15, -15, -45)):
            name = "leg_%s%d" % (side, k)
            rig.bone(name, "body", x=sign * 18, y=8 - k * 8)
            rig.slot(name, name, "leg")
            rig.attach("default", name, "leg", "leg", x=sign * 20, rotation=angle if sign > 0 else 180 - angle)
            legs.append((name, sign, k))
    for slot, bone, x, y, sprite in (("abdomen", "body", 0, -8, "abdomen"), ("mark", "body", 0, -10, "mark"),
                                     ("head", "body", 0, 24, "head"), ("eye_l", "body", -7, 26, "eye"),
                                     ("eye_r", "body", 7, 26, "eye"), ("pupil_l", "body", -7, 25, "pupil"),
                                     ("pupil_r", "body", 7, 25, "pupil")):
        rig.slot(slot, bone, sprite)
        rig.attach("default", slot, sprite, sprite, x=x, y=y)
    d = 0.8
    bones = {"body": {"rotate": rot([(0, 0), (d / 4, 6), (3 * d / 4, -6), (d, 0)]),
                      "scale": sc([(0, 1, 1), (d / 2, 1.05, 1.05), (d, 1, 1)])}}
    for name, sign, k in legs:
        swing = 10 if k % 2 == 0 else -10
        bones[name] = {"rotate": rot([(0, 0), (d / 2, swing), (d, 0)])}
    rig.anim("animation", bones)
    return rig

rigs.append(spider())
rigs.append(prop("tea", ("rect", 90, 80, "e8e0d0", None), {"start": ("appear", 0.5), "idle": ("idle", 1.6), "end": ("fade", 0.5)}))
rigs.append(prop("television", ("rect", 200, 150, "404850", None), {"passive_idle": ("idle", 2.0), "defeat": ("fall", 1.0)}))
rigs.append(prop("defeat-shield", ("polygon", 200, 240, "8a3030", [[0, 240], [200, 240], [200, 120], [100, 0], [0, 120]]), {"start": ("appear", 0.8)}))
rigs.append(prop("win-eagle", ("polygon", 320, 200, "d0a040", [[0, 200], [160, 120], [320, 200], [240, 40], [160, 0], [80, 40]]), {"animation": ("appear", 1.0)}))
for mode, fill in (("standard", "6a8ac0"), ("mutation", "a060c0"), ("explorer", "60a070")):
    rigs.append(prop("mode-card-" + mode, ("rect", 220, 300, fill, None), {"passive_idle": ("idle", 2.0), "active_idle": ("lively", 1.0)}))
rigs.append(prop("map-unfold", ("rect", 900, 600, "e0d0a8", None), {"start": ("unfold", 1.5)}, {"start": [(1.2, "set")]}))

rigs.append(narrator())
os.makedirs(OUT, exist_ok=True)
for r in rigs:
    r.write()
print(len(rigs), "rigs")
