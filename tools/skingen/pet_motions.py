"""The clips of the four-legged animals, the birds, the monkey, the guard dog's own actions and the
wall camera. Each takes a Motion bound to the rig's rest pose and returns clips by name."""
from parts import clip

ZERO = [0, 0, 0]
LEGS4 = ("LegFL", "LegFR", "LegBL", "LegBR")


def spin_jumps(m, length, height, bones_tuck):
    """Two hops, turning once round in the air; `bones_tuck` are (bone, offset) tucked at each top."""
    up = [(0, ZERO), (0.15 * length, [0, -0.02, 0]), (0.35 * length, [0, height, 0]), (0.55 * length, ZERO),
          (0.65 * length, [0, -0.02, 0]), (0.82 * length, [0, height, 0]), (length, ZERO)]
    tracks = [m.move("Hips", up),
              m.turn("Hips", [(0, ZERO), (0.2 * length, ZERO), (0.55 * length, [0, 180, 0]),
                              (0.85 * length, [0, 360, 0]), (length, [0, 360, 0])])]
    for name, off in bones_tuck:
        tracks.append(m.turn(name, [(0, ZERO), (0.35 * length, off), (0.55 * length, ZERO), (0.82 * length, off),
                                    (length, ZERO)]))
    return tracks


def hops(m, length, height, count):
    keys = [(0, ZERO)]
    for i in range(count):
        a = length * i / count
        keys += [(a + length * 0.4 / count, [0, height, 0]), (a + length / count, ZERO)]
    return m.move("Hips", keys)


# ---- four legs -----------------------------------------------------------------------------------

def quadruped_locomotion(m, p):
    c = {}
    c["Idle"] = clip("Idle", 2.0, [
        m.move("Hips", [(0, ZERO), (1.0, [0, -0.006, 0]), (2.0, ZERO)]),
        m.turn("Neck", [(0, ZERO), (0.7, [-4, 10, 0]), (1.4, [2, -8, 0]), (2.0, ZERO)]),
        m.wave("Tail", 2.0, [0, 0, 12]),
        m.turn("EarL", [(0, ZERO), (1.1, ZERO), (1.2, [0, 0, -15]), (1.3, ZERO), (2.0, ZERO)]),
    ], loop=True)
    w, a = p["walk"], p["stride"]
    c["Walk"] = clip("Walk", w, [
        m.wave("LegFL", w, [a, 0, 0]), m.wave("LegBR", w, [a, 0, 0]),
        m.wave("LegFR", w, [a, 0, 0], shift=2), m.wave("LegBL", w, [a, 0, 0], shift=2),
        m.wave("Hips", w, [0, 0.008, 0], shift=1, cycles=2, kind="move"),
        m.wave("Neck", w, [3, 0, 0], cycles=2),
        m.wave("Tail", w, [0, 0, 15]),
    ], loop=True)
    r, b = p["run"], p["stride"] * 1.7
    c["Run"] = clip("Run", r, [
        m.wave("LegFL", r, [b, 0, 0]), m.wave("LegFR", r, [b, 0, 0], shift=3),
        m.wave("LegBL", r, [b, 0, 0], shift=2), m.wave("LegBR", r, [b, 0, 0], shift=1),
        m.wave("Hips", r, [8, 0, 0]),
        m.wave("Hips", r, [0, p["hop"], 0], shift=1, kind="move", base=[0, p["hop"], 0]),
        m.wave("Neck", r, [-6, 0, 0]),
        m.hold("Tail", [25, 0, 0], r),
    ], loop=True)
    return c


def quadruped_attack(m, kind):
    if kind == "swipe":  # a cat's quick paw swipes, reared up, ears flat
        swipes = [(0, ZERO)]
        for i in range(3):
            t = 0.15 + 0.3 * i
            swipes += [(t, [-110, 0, 25]), (t + 0.15, [-25, 0, -15])]
        swipes.append((1.2, ZERO))
        return clip("Punish", 1.2, [
            m.turn("LegFR", swipes),
            m.pose("LegFL", [-20, 0, 0], 1.2),
            m.pose("Hips", [-15, 0, 0], 1.2, fade=0.15),
            m.pose("Hips", [0, 0.04, 0], 1.2, fade=0.15, kind="move"),
            m.pose("EarL", [40, 0, -20], 1.2, fade=0.1), m.pose("EarR", [40, 0, 20], 1.2, fade=0.1),
            m.pose("Tail", [30, 0, 0], 1.2, fade=0.1),
        ])
    # a head-butt charge: lunge forward head down, twice
    lunge = [(0, ZERO), (0.2, [0, 0, -0.04]), (0.35, [0, 0, 0.1]), (0.6, ZERO), (0.8, [0, 0, -0.04]),
             (0.95, [0, 0, 0.1]), (1.2, ZERO)]
    return clip("Punish", 1.2, [
        m.move("Hips", lunge),
        m.turn("Neck", [(0, ZERO), (0.2, [-15, 0, 0]), (0.35, [30, 0, 0]), (0.6, ZERO), (0.8, [-15, 0, 0]),
                        (0.95, [30, 0, 0]), (1.2, ZERO)]),
        m.turn("LegBL", [(0, ZERO), (0.2, [25, 0, 0]), (0.35, [-10, 0, 0]), (0.6, ZERO), (0.8, [25, 0, 0]),
                         (0.95, [-10, 0, 0]), (1.2, ZERO)]),
        m.turn("LegBR", [(0, ZERO), (0.2, [25, 0, 0]), (0.35, [-10, 0, 0]), (0.6, ZERO), (0.8, [25, 0, 0]),
                         (0.95, [-10, 0, 0]), (1.2, ZERO)]),
    ])


def quadruped_clips(m, p):
    c = quadruped_locomotion(m, p)
    c["Punish"] = quadruped_attack(m, p["attack"])
    c["Pick"] = clip("Pick", 1.0, [
        m.turn("Neck", [(0, ZERO), (0.4, [35, 0, 0]), (0.6, [35, 0, 0]), (1.0, ZERO)]),
        m.move("Hips", [(0, ZERO), (0.4, [0, -0.02, 0.01]), (0.6, [0, -0.02, 0.01]), (1.0, ZERO)]),
    ])
    c["Happy"] = clip("Happy", 1.2, [
        hops(m, 1.2, p["hop"] * 2, 2),
        m.wave("Tail", 1.2, [0, 0, 35], cycles=4),
        m.turn("Head", [(0, ZERO), (0.3, [0, 0, 15]), (0.9, [0, 0, -15]), (1.2, ZERO)]),
        m.pose("EarL", [-15, 0, 0], 1.2), m.pose("EarR", [-15, 0, 0], 1.2),
    ])
    c["Win"] = clip("Win", 1.6, spin_jumps(m, 1.6, p["hop"] * 4, [
        ("LegFL", [-35, 0, 0]), ("LegFR", [-35, 0, 0]), ("LegBL", [35, 0, 0]), ("LegBR", [35, 0, 0])]) + [
        m.wave("Tail", 1.6, [0, 0, 30], cycles=4)])
    # the shop pose: head tilted, waving a front paw
    c["SkinPose"] = clip("SkinPose", 2.0, [
        m.turn("LegFR", [(0, [-70, 0, 0]), (0.5, [-80, 0, 20]), (1.0, [-70, 0, 0]), (1.5, [-80, 0, 20]),
                         (2.0, [-70, 0, 0])]),
        m.hold("Hips", [-8, 0, 0], 2.0),
        m.hold("Head", [0, 10, 12], 2.0),
        m.wave("Tail", 2.0, [0, 0, 20], cycles=2),
        m.turn("EarR", [(0, ZERO), (0.9, ZERO), (1.0, [0, 0, 20]), (1.1, ZERO), (2.0, ZERO)]),
    ], loop=True)
    return c


def dog_clips(m, p):
    """The guard dog's own actions on top of the four-legged set."""
    c = quadruped_clips(m, p)
    for name in ("Punish", "Happy", "Win", "SkinPose", "Pick"):
        del c[name]
    c["Sua"] = clip("Sua", 1.0, [  # two barks, head thrown up, jaw snapping
        m.turn("Neck", [(0, ZERO), (0.1, [-20, 0, 0]), (0.3, [-5, 0, 0]), (0.5, [-20, 0, 0]), (0.7, [-5, 0, 0]),
                        (1.0, ZERO)]),
        m.turn("Jaw", [(0, ZERO), (0.12, [30, 0, 0]), (0.28, ZERO), (0.52, [30, 0, 0]), (0.68, ZERO), (1.0, ZERO)]),
        m.move("Hips", [(0, ZERO), (0.1, [0, 0.01, -0.03]), (0.3, ZERO), (0.5, [0, 0.01, -0.03]), (0.7, ZERO),
                        (1.0, ZERO)]),
        m.pose("LegFL", [-12, 0, 0], 1.0, fade=0.1), m.pose("LegFR", [-12, 0, 0], 1.0, fade=0.1),
        m.pose("Tail", [30, 0, 0], 1.0, fade=0.1),
    ])
    sweep = [(0, ZERO), (0.3, [40, 0, 0])]
    for i in range(5):
        sweep.append((0.45 + 0.2 * i, [45 if i % 2 else 38, 18 if i % 2 else -18, 0]))
    sweep += [(1.6, [40, 0, 0]), (1.9, ZERO)]
    c["DanhHoi"] = clip("DanhHoi", 1.9, [  # nose to the floor, sweeping from side to side
        m.turn("Neck", sweep),
        m.pose("Hips", [6, 0, 0], 1.9, fade=0.3),
        m.pose("LegFL", [10, 0, 0], 1.9, fade=0.3), m.pose("LegFR", [10, 0, 0], 1.9, fade=0.3),
        m.wave("Tail", 1.9, [0, 0, 25], cycles=6),
    ])
    growl = [(0, ZERO)] + [(0.3 + 0.1 * i, [18 if i % 2 == 0 else 8, 0, 0]) for i in range(13)] + [(2.0, ZERO)]
    c["DogCanPlayer"] = clip("DogCanPlayer", 2.0, [  # rears up onto the player and holds him, growling
        m.pose("Hips", [-30, 0, 0], 2.0, fade=0.3),
        m.pose("Hips", [0, 0.1, -0.03], 2.0, fade=0.3, kind="move"),
        m.pose("LegFL", [-60, 0, -10], 2.0, fade=0.3), m.pose("LegFR", [-60, 0, 10], 2.0, fade=0.3),
        m.pose("LegBL", [30, 0, 0], 2.0, fade=0.3), m.pose("LegBR", [30, 0, 0], 2.0, fade=0.3),
        m.pose("Neck", [25, 0, 0], 2.0, fade=0.3),
        m.turn("Jaw", growl),
    ])
    tremble = [(0, ZERO)] + [(0.1 * i, [0.012 if i % 2 else -0.012, -0.05, 0]) for i in range(1, 15)] + [(1.6, ZERO)]
    c["BeatenByCat"] = clip("BeatenByCat", 1.6, [  # cowering under the cat's blows
        m.move("Hips", tremble),
        m.pose("Neck", [35, 0, 0], 1.6, fade=0.15),
        m.pose("EarL", [30, 0, 20], 1.6, fade=0.1), m.pose("EarR", [30, 0, -20], 1.6, fade=0.1),
        m.pose("Tail", [60, 0, 0], 1.6, fade=0.1),
        m.pose("LegFL", [-25, 0, 0], 1.6, fade=0.15), m.pose("LegFR", [-25, 0, 0], 1.6, fade=0.15),
    ])
    r = p["run"]
    c["CryRun"] = clip("CryRun", r, [  # running away, head low and tail tucked
        m.wave("LegFL", r, [45, 0, 0]), m.wave("LegFR", r, [45, 0, 0], shift=3),
        m.wave("LegBL", r, [45, 0, 0], shift=2), m.wave("LegBR", r, [45, 0, 0], shift=1),
        m.wave("Hips", r, [0, 0.02, 0], shift=1, kind="move", base=[0, 0.02, 0]),
        m.hold("Neck", [30, 0, 0], r), m.hold("Tail", [70, 0, 0], r),
        m.hold("EarL", [30, 0, 20], r), m.hold("EarR", [30, 0, -20], r),
    ], loop=True)
    low = -p["leg"] * 0.85
    c["Sleep"] = clip("Sleep", 3.0, [  # lying flat, legs out, head down, breathing slowly
        m.move("Hips", [(0, [0, low, 0]), (1.5, [0, low + 0.01, 0]), (3.0, [0, low, 0])]),
        m.hold("LegFL", [-80, 0, 0], 3.0), m.hold("LegFR", [-80, 0, 0], 3.0),
        m.hold("LegBL", [80, 0, 0], 3.0), m.hold("LegBR", [80, 0, 0], 3.0),
        m.hold("Neck", [25, 0, 0], 3.0), m.hold("Tail", [50, 30, 0], 3.0),
        m.hold("EarL", [20, 0, 15], 3.0), m.hold("EarR", [20, 0, -15], 3.0),
    ], loop=True)
    return c


# ---- birds ---------------------------------------------------------------------------------------

def flaps(m, length, amp, cycles, base=0):
    return [m.wave("LeftWing", length, [0, 0, -amp], cycles=cycles, base=[0, 0, -base]),
            m.wave("RightWing", length, [0, 0, amp], cycles=cycles, base=[0, 0, base])]


def bird_clips(m, p):
    c = {}
    c["Idle"] = clip("Idle", 2.0, [
        m.move("Hips", [(0, ZERO), (1.0, [0, -0.005, 0]), (2.0, ZERO)]),
        m.turn("Neck", [(0, ZERO), (0.5, [0, 25, 0]), (0.8, [0, 25, 0]), (1.2, [0, -20, 0]), (1.6, [0, -20, 0]),
                        (2.0, ZERO)]),
        m.wave("Tail", 2.0, [0, 8, 0]),
    ], loop=True)
    w, a = p["walk"], p["stride"]
    c["Walk"] = clip("Walk", w, [
        m.wave("LeftLeg", w, [a, 0, 0]), m.wave("RightLeg", w, [a, 0, 0], shift=2),
        m.wave("Hips", w, [0, 0, p["waddle"]]),
        m.wave("Hips", w, [0, 0.01, 0], shift=1, cycles=2, kind="move"),
        m.wave("Neck", w, [p["bob"], 0, 0], cycles=2),
    ], loop=True)
    r = p["run"]
    c["Run"] = clip("Run", r, [
        m.wave("LeftLeg", r, [a * 1.6, 0, 0]), m.wave("RightLeg", r, [a * 1.6, 0, 0], shift=2),
        m.hold("Hips", [15, 0, 0], r),
        m.wave("Hips", r, [0, 0.015, 0], shift=1, cycles=2, kind="move"),
        m.wave("Neck", r, [-8, 0, 0], cycles=2),
    ] + flaps(m, r, 25, 2, base=30), loop=True)
    pecks = [(0, ZERO)]
    for i in range(3):
        t = 0.2 + 0.3 * i
        pecks += [(t, [-15, 0, 0]), (t + 0.1, [60, 0, 0]), (t + 0.2, ZERO)]
    pecks.append((1.2, ZERO))
    c["Punish"] = clip("Punish", 1.2, [  # three hard pecks, wings spread
        m.turn("Neck", pecks),
        m.pose("Hips", [15, 0, 0], 1.2, fade=0.15),
        m.pose("LeftWing", [0, 0, -55], 1.2, fade=0.15), m.pose("RightWing", [0, 0, 55], 1.2, fade=0.15),
        m.pose("Tail", [-20, 0, 0], 1.2, fade=0.15),
    ])
    c["Pick"] = clip("Pick", 1.0, [
        m.turn("Neck", [(0, ZERO), (0.35, [45, 0, 0]), (0.6, [45, 0, 0]), (1.0, ZERO)]),
        m.pose("Hips", [12, 0, 0], 1.0, fade=0.35),
    ])
    c["Happy"] = clip("Happy", 1.2, [hops(m, 1.2, 0.05, 2)] + flaps(m, 1.2, 70, 4) + [
        m.turn("Head", [(0, ZERO), (0.3, [0, 0, 20]), (0.9, [0, 0, -20]), (1.2, ZERO)])])
    c["Win"] = clip("Win", 1.6, spin_jumps(m, 1.6, 0.14, [("LeftLeg", [-30, 0, 0]), ("RightLeg", [-30, 0, 0])]) +
                    flaps(m, 1.6, 80, 6))
    c["SkinPose"] = clip("SkinPose", 2.0, [
        m.turn("RightWing", [(0, [0, 0, 90]), (0.5, [0, 0, 120]), (1.0, [0, 0, 90]), (1.5, [0, 0, 120]),
                             (2.0, [0, 0, 90])]),
        m.hold("Head", [0, 15, -15], 2.0),
        m.wave("Tail", 2.0, [0, 15, 0], cycles=2),
    ], loop=True)
    return c


# ---- the monkey ----------------------------------------------------------------------------------

def monkey_clips(m):
    c = {}
    c["Idle"] = clip("Idle", 2.0, [
        m.move("Hips", [(0, ZERO), (1.0, [0, -0.006, 0]), (2.0, ZERO)]),
        m.wave("LeftArm", 2.0, [4, 0, 0], base=[0, 0, -6]), m.wave("RightArm", 2.0, [4, 0, 0], shift=2, base=[0, 0, 6]),
        m.turn("Neck", [(0, ZERO), (0.8, [0, 15, 5]), (1.5, [0, -10, 0]), (2.0, ZERO)]),
        m.wave("Tail", 2.0, [0, 0, 15]),
    ], loop=True)
    c["Walk"] = clip("Walk", 0.6, [
        m.wave("LeftLeg", 0.6, [30, 0, 0]), m.wave("RightLeg", 0.6, [30, 0, 0], shift=2),
        m.wave("LeftArm", 0.6, [25, 0, 0], shift=2), m.wave("RightArm", 0.6, [25, 0, 0]),
        m.hold("LeftForeArm", [-20, 0, 0], 0.6), m.hold("RightForeArm", [-20, 0, 0], 0.6),
        m.wave("Hips", 0.6, [0, 0.012, 0], shift=1, cycles=2, kind="move"),
        m.wave("Tail", 0.6, [0, 0, 20]),
    ], loop=True)
    c["Run"] = clip("Run", 0.4, [
        m.wave("LeftLeg", 0.4, [45, 0, 0]), m.wave("RightLeg", 0.4, [45, 0, 0], shift=2),
        m.wave("LeftArm", 0.4, [50, 0, 0], shift=2), m.wave("RightArm", 0.4, [50, 0, 0]),
        m.hold("LeftForeArm", [-60, 0, 0], 0.4), m.hold("RightForeArm", [-60, 0, 0], 0.4),
        m.hold("Spine", [15, 0, 0], 0.4),
        m.wave("Hips", 0.4, [0, 0.025, 0], shift=1, cycles=2, kind="move", base=[0, 0.01, 0]),
        m.hold("Tail", [30, 0, 0], 0.4),
    ], loop=True)
    slaps_r = [(0, ZERO), (0.15, [-160, 0, 10]), (0.3, [-40, 0, 10]), (0.75, [-160, 0, 10]), (0.9, [-40, 0, 10]),
               (1.2, ZERO)]
    slaps_l = [(0, ZERO), (0.3, ZERO), (0.45, [-160, 0, -10]), (0.6, [-40, 0, -10]), (1.05, [-40, 0, -10]),
               (1.2, ZERO)]
    c["Punish"] = clip("Punish", 1.2, [  # slapping with both hands in turn
        m.turn("RightArm", slaps_r), m.turn("LeftArm", slaps_l),
        m.pose("Spine", [15, 0, 0], 1.2, fade=0.15),
        m.pose("Hips", [0, 0.03, 0], 1.2, fade=0.15, kind="move"),
    ])
    c["Pick"] = clip("Pick", 1.0, [  # bends, grabs with both hands and pulls the catch to the chest
        m.turn("Spine", [(0, ZERO), (0.35, [40, 0, 0]), (0.6, [40, 0, 0]), (0.85, [5, 0, 0]), (1.0, ZERO)]),
        m.turn("LeftArm", [(0, ZERO), (0.35, [-70, 0, 10]), (0.6, [-70, 0, 15]), (0.85, [-60, 0, 25]), (1.0, ZERO)]),
        m.turn("RightArm", [(0, ZERO), (0.35, [-70, 0, -10]), (0.6, [-70, 0, -15]), (0.85, [-60, 0, -25]),
                            (1.0, ZERO)]),
        m.turn("LeftForeArm", [(0, ZERO), (0.45, ZERO), (0.6, [-50, 0, 0]), (0.85, [-100, 0, 0]), (1.0, ZERO)]),
        m.turn("RightForeArm", [(0, ZERO), (0.45, ZERO), (0.6, [-50, 0, 0]), (0.85, [-100, 0, 0]), (1.0, ZERO)]),
        m.pose("LeftLeg", [-25, 0, 0], 1.0, fade=0.35), m.pose("RightLeg", [-25, 0, 0], 1.0, fade=0.35),
        m.pose("Hips", [0, -0.03, 0], 1.0, fade=0.35, kind="move"),
    ])
    claps = [(0, ZERO)]
    for i in range(4):
        claps += [(0.15 + 0.25 * i, [-80, 0, -30]), (0.27 + 0.25 * i, [-80, 0, 0])]
    claps.append((1.2, ZERO))
    c["Happy"] = clip("Happy", 1.2, [  # clapping and bouncing
        m.turn("LeftArm", claps), m.turn("RightArm", [(t, [v[0], v[1], -v[2]]) for t, v in claps]),
        hops(m, 1.2, 0.05, 2), m.wave("Tail", 1.2, [0, 0, 30], cycles=3),
    ])
    c["Win"] = clip("Win", 1.6, spin_jumps(m, 1.6, 0.15, [("LeftLeg", [-40, 0, 0]), ("RightLeg", [-40, 0, 0])]) + [
        m.pose("LeftArm", [0, 0, -160], 1.6, fade=0.3), m.pose("RightArm", [0, 0, 160], 1.6, fade=0.3)])
    c["SkinPose"] = clip("SkinPose", 2.0, [
        m.turn("RightArm", [(0, [0, 0, 150]), (0.5, [0, 0, 120]), (1.0, [0, 0, 150]), (1.5, [0, 0, 120]),
                            (2.0, [0, 0, 150])]),
        m.hold("RightForeArm", [0, 0, 20], 2.0), m.hold("LeftArm", [0, 0, -10], 2.0),
        m.hold("Head", [0, -10, 12], 2.0), m.wave("Tail", 2.0, [0, 0, 20], cycles=2),
    ], loop=True)
    return c


# ---- the wall camera -------------------------------------------------------------------------------

def camera_clips(m):
    """The head's sweep belongs to the camera's rotate task, so no clip turns the head; the clips
    only light the lamps."""
    c = {}
    c["Idle"] = clip("Idle", 2.0, [
        m.grow("Led", [(0, 1), (0.9, 1), (1.0, 0.3), (1.1, 1), (2.0, 1)]),
        m.size("AlarmGlow", [(0, 0.0001), (2.0, 0.0001)]),
    ], loop=True)
    blink = []
    for i in range(4):
        blink += [(0.3 * i, 0.0001), (0.3 * i + 0.1, 0.09), (0.3 * i + 0.2, 0.09)]
    blink.append((1.2, 0.0001))
    c["TriggerCamera"] = clip("TriggerCamera", 1.2, [
        m.size("AlarmGlow", blink),
        m.grow("AlarmLight", [(0, 1), (0.1, 1.4), (1.1, 1.4), (1.2, 1)]),
    ])
    return c
