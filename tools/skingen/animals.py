"""The models of the player's pets, the guard dog and the security camera (PetSkinPrefab skins), with
their clips, their animation records and the authored task records the dog and the camera run.
`build()` returns every file as (path below assets/Resources, document)."""
from parts import CLIP_NAMES, FACE, UPPER, Ids, controller, geo, particles
from motion import Motion, complete_locomotion, rest_pose
import pet_motions
import rigs

LOWER, FOOT = 3, 4
LOCOMOTION = ("Idle", "Walk", "Run")

# Task record values as the game numbers them.
PET_GOTO, DOG_SUA, CAMERA_DISABLE, CAMERA_IDLE, CAMERA_ROTATE, DOG_CAN_PLAYER = 0, 3, 8, 9, 10, 11
WALK, RUN, NO_MOVE, FAST_RUN = 0, 1, 2, 3
LOOP, ONCE = 0, 1
NORMAL, FORCE_DONE_OTHER = 0, 100


def task(clip_name, kind, speed, loop, duration, detect, priority=NORMAL, cool_down=0.0):
    return {"TaskType": kind, "animationName": CLIP_NAMES.index(clip_name), "speed": speed, "loop": loop,
            "priority": priority, "canDetechOther": detect, "duration": duration, "coolDown": cool_down}


def dog_tasks():
    # Only the walk and run rounds move at Walk or Run: the dog hands its walk and run paths to
    # every record of those speeds, and a bark or a sniff must not set off along a path.
    return [
        task("Sua", DOG_SUA, NO_MOVE, ONCE, 2.0, False, priority=FORCE_DONE_OTHER, cool_down=6.0),
        task("DanhHoi", PET_GOTO, NO_MOVE, ONCE, 1.9, True),
        task("DogCanPlayer", DOG_CAN_PLAYER, FAST_RUN, ONCE, 2.0, True, cool_down=10.0),
        task("Walk", PET_GOTO, WALK, LOOP, 0.0, True),
        task("Run", PET_GOTO, RUN, LOOP, 0.0, True),
        task("Sleep", PET_GOTO, NO_MOVE, LOOP, 6.0, False),
        task("Idle", PET_GOTO, NO_MOVE, LOOP, 3.0, True),
    ]


def camera_tasks():
    # Each record has a clip of its own, so a lookup by clip finds the same record as one by type.
    return [
        task("Idle", CAMERA_ROTATE, NO_MOVE, LOOP, 6.0, True),
        task("Wait", CAMERA_IDLE, NO_MOVE, LOOP, 2.0, True),
        task("Sleep", CAMERA_DISABLE, NO_MOVE, LOOP, 4.0, False),
    ]


# ---- records -------------------------------------------------------------------------------------

def info(folder, name, audios=(), particle_keys=()):
    rec = {"clipName": CLIP_NAMES.index(name), "clip": folder + "/" + name}
    if audios:
        rec["audios"] = [{"loop": loop, "time": t, "clip": c} for t, c, loop in audios]
    if particle_keys:
        rec["particles"] = [{"time": t, "particle": p} for t, p in particle_keys]
    return rec


STEPS = [(0.25, "paw_step", True), (0.75, "paw_step", True)]


def pet_infos(folder, n, voice):
    """Idle, Walk, Run, Punish, Pick, Happy, Win and SkinPose; `voice` is the pet's own call, if the
    sound catalogue has one, and the pick sound for the monkey's grab."""
    call = [(0.1, voice["call"], False)] if voice.get("call") else []
    attack = [(0.1, voice["attack"], False)] if voice.get("attack") else []
    pick = voice.get("pick", [])
    return [
        info(folder, "Idle"), info(folder, "Walk"), info(folder, "Run", audios=STEPS),
        info(folder, "Punish", audios=attack),
        info(folder, "Pick", audios=pick),
        info(folder, "Happy", audios=call, particle_keys=[(0.1, n["HappyFx"])]),
        info(folder, "Win", audios=call, particle_keys=[(0.3, n["ConfettiFx"])]),
        info(folder, "SkinPose"),
    ]


def dog_infos(folder, n):
    return [
        info(folder, "Idle"), info(folder, "Walk"), info(folder, "Run", audios=STEPS),
        info(folder, "Sua", audios=[(0.12, "dog_bark", False), (0.52, "dog_bark", False)]),
        info(folder, "DanhHoi"),
        info(folder, "DogCanPlayer", audios=[(0.1, "dog_growl", False)]),
        info(folder, "BeatenByCat", audios=[(0.15, "dog_whimper", False)], particle_keys=[(0.1, n["StarsFx"])]),
        info(folder, "CryRun", audios=[(0.1, "dog_whimper", False)]),
        info(folder, "Sleep", audios=[(0.3, "snore", False)], particle_keys=[(0.2, n["ZzzFx"])]),
    ]


def camera_infos(folder):
    return [info(folder, "Idle"), info(folder, "TriggerCamera", audios=[(0.0, "camera_alarm", False)])]


# ---- looks ---------------------------------------------------------------------------------------

CAT = {"kind": "cat", "marks": "stripes", "body": (0.16, 0.15, 0.36), "leg": 0.16, "legWidth": 0.055, "head": 0.15,
       "fur": [0.95, 0.58, 0.22, 1], "stripe": [0.7, 0.35, 0.1, 1], "light": [1, 0.95, 0.88, 1]}
PIG = {"kind": "pig", "body": (0.26, 0.24, 0.42), "leg": 0.1, "legWidth": 0.07, "head": 0.2, "headWide": 1.1,
       "fur": [1.0, 0.72, 0.76, 1], "paw": [0.55, 0.35, 0.35, 1]}
RABBIT = {"kind": "rabbit", "body": (0.2, 0.19, 0.3), "leg": 0.07, "legWidth": 0.055, "backLegWidth": 0.085,
          "head": 0.16, "fur": [0.72, 0.72, 0.78, 1]}
BULLDOG = {"kind": "dog", "marks": "collar", "body": (0.34, 0.27, 0.48), "leg": 0.12, "legWidth": 0.1, "head": 0.26,
           "headWide": 1.15, "fur": [0.78, 0.6, 0.4, 1], "light": [0.96, 0.94, 0.9, 1], "ear": [0.5, 0.35, 0.22, 1]}
PARROT = {"kind": "parrot", "body": (0.17, 0.26, 0.2), "leg": 0.07, "head": 0.15, "bodyTilt": [-25, 0, 0],
          "neckForward": 0.15, "fur": [0.9, 0.12, 0.12, 1], "wing": [0.15, 0.35, 0.9, 1], "tail": [0.15, 0.35, 0.9, 1],
          "belly": [0.95, 0.2, 0.15, 1], "beak": [0.95, 0.9, 0.75, 1], "legs": [0.35, 0.35, 0.4, 1], "foot": 0.06,
          "tailTilt": [-40, 0, 0], "tailLength": 0.9}
CHICKEN = {"kind": "chicken", "body": (0.24, 0.22, 0.3), "leg": 0.12, "head": 0.14, "fur": [0.97, 0.97, 0.95, 1],
           "wing": [0.9, 0.9, 0.86, 1], "tail": [0.85, 0.85, 0.8, 1], "beak": [1.0, 0.8, 0.2, 1],
           "legs": [1.0, 0.75, 0.2, 1], "foot": 0.07, "tailTilt": [50, 0, 0], "tailLength": 0.5}
CHICK = {"kind": "chick", "body": (0.16, 0.15, 0.17), "leg": 0.04, "head": 0.12, "neckForward": 0.2,
         "fur": [1.0, 0.88, 0.25, 1], "wing": [1.0, 0.8, 0.15, 1], "beak": [1.0, 0.55, 0.1, 1],
         "legs": [1.0, 0.55, 0.1, 1], "foot": 0.05, "tailTilt": [30, 0, 0], "tailLength": 0.2}
DUCK = {"kind": "duck", "body": (0.22, 0.18, 0.32), "leg": 0.06, "head": 0.14, "fur": [0.62, 0.58, 0.55, 1],
        "headColor": [0.1, 0.5, 0.25, 1], "belly": [0.55, 0.35, 0.25, 1], "wing": [0.5, 0.45, 0.42, 1],
        "tail": [0.2, 0.2, 0.2, 1], "beak": [1.0, 0.65, 0.1, 1], "legs": [1.0, 0.55, 0.1, 1], "foot": 0.09,
        "tailTilt": [25, 0, 0], "tailLength": 0.35}
MONKEY = {"fur": [0.5, 0.32, 0.18, 1], "skin": [0.95, 0.8, 0.62, 1]}

QUAD_STEP = {"walk": 0.6, "run": 0.4, "stride": 25, "hop": 0.02}
BIRD_STEP = {"walk": 0.5, "run": 0.32, "stride": 28, "waddle": 5, "bob": 10}

# name, folder, rig, look, step, voice
PETS = [
    ("Skin_Player_Cat", "Cat", "quad", CAT, dict(QUAD_STEP, attack="swipe"), {"call": "cat_meow",
                                                                                "attack": "cat_hiss"}),
    ("Skin_Player_Parrot", "Parrot", "bird", PARROT, BIRD_STEP, {"call": "parrot_squawk", "attack": "parrot_squawk"}),
    ("Skin_Player_Monkey", "Monkey", "monkey", MONKEY, None,
     {"call": "monkey_chatter", "attack": "monkey_chatter",
      "pick": [(0.5, "tool_pick", False), (0.75, "monkey_chatter", False)]}),
    ("Skin_Player_Pig", "Pig", "quad", PIG, dict(QUAD_STEP, walk=0.7, stride=20, attack="butt"), {}),
    ("Skin_Player_Chicken", "Chicken", "bird", CHICKEN, dict(BIRD_STEP, bob=18), {}),
    ("Skin_Player_Chick", "Chick", "bird", CHICK, dict(BIRD_STEP, walk=0.4, run=0.26, stride=30), {}),
    ("Skin_Player_Duck", "Duck", "bird", DUCK, dict(BIRD_STEP, waddle=12, bob=4), {}),
    ("Skin_Player_Rabbit", "Rabbit", "quad", RABBIT, dict(QUAD_STEP, hop=0.04, attack="butt"), {}),
]


def extras(ids, look):
    """Markings that only one animal has: the cat's stripes, the bulldog's studded collar and chest."""
    w, t, l = look["body"]
    if look.get("marks") == "stripes":
        look = dict(look, bodyExtras=[geo(ids, "Stripe%d" % i, "Cube", [0, t * 0.47, l * (0.2 - 0.2 * i)],
                                          [w * 0.7, 0.012, 0.03], look["stripe"]) for i in range(3)] +
                    [geo(ids, "Chest", "Sphere", [0, -t * 0.2, l * 0.25], [w * 0.7, t * 0.6, l * 0.4], look["light"])])
    if look.get("marks") == "collar":
        hs = look["head"]
        look = dict(look, neckExtras=[geo(ids, "Collar", "Cylinder", [0, hs * 0.15, hs * 0.1],
                                          [hs * 0.85, 0.025, hs * 0.75], [0.85, 0.1, 0.1, 1])] + [
            geo(ids, "Stud%d" % i, "Sphere", [x * hs * 0.4, hs * 0.15, hs * 0.1 + z * hs * 0.36], [0.025] * 3,
                [0.85, 0.85, 0.8, 1]) for i, (x, z) in enumerate([(-1, 0.3), (1, 0.3), (0, 1)])],
                    bodyExtras=[geo(ids, "Chest", "Sphere", [0, -t * 0.1, l * 0.3], [w * 0.75, t * 0.75, l * 0.35],
                                    look["light"])],
                    knobExtras=[particles(ids, "StarsFx", [0, 0.1, 0], [1, 0.95, 0.3, 1], [1, 0.8, 0.1, 0])],
                    hipsExtras=[particles(ids, "ZzzFx", [0, 0.35, 0.25], [0.7, 0.8, 1, 1], [0.9, 0.9, 1, 0], count=0,
                                          speed=0.3, looping=True, rate=2, life=1.5, spread=15)])
    return look


# ---- assembly ------------------------------------------------------------------------------------

# Animals on the floor throw a shadow under them; the camera hangs on a wall and throws none.
SHADOW = [{"type": "ShadowCaster"}]


def skin(name, folder, top, n, parts, infos, tasks, casts=True):
    fields = {"Hips": n.get("Hips"), "Eyes": n["Eyes"], "HeadKnob": n["HeadKnob"], "anim": 1,
              "LeftHand": n.get(parts.get("left")), "RightHand": n.get(parts.get("right")),
              "animationInfos": infos,
              "BodyParts": [{"Part": p, "Ren": n[parts[k]]} for p, k in ((FACE, "face"), (UPPER, "upper"),
                                                                          (LOWER, "lower"), (FOOT, "foot"))
                            if parts.get(k)]}
    fields = {k: v for k, v in fields.items() if v is not None}
    if tasks:
        fields["tasks"] = tasks
    short = folder.split("/")[-1]
    return {"root": {"id": 1, "name": name, "components": [
        {"type": "Animator", "fields": {"controller": "Anims/%s/%sController" % (short, short)}},
        {"type": "PetSkinPrefab", "fields": fields}] + SHADOW * casts, "children": top}}


def clip_files(folder, clips):
    for c in clips.values():
        seen = set()
        for t in c["tracks"]:
            key = (t["path"], t["property"])
            assert key not in seen, "%s/%s drives %s twice" % (folder, c["name"], key)
            seen.add(key)
    out = [("%s/%s.json" % (folder, name), c) for name, c in clips.items()]
    out.append(("%s/%sController.json" % (folder, folder.split("/")[-1]), controller(folder)))
    return out


def animal(name, short, rig, look, step, voice):
    ids = Ids()
    ids.new("root")
    if rig == "quad":
        top, parts = rigs.quadruped(ids, extras(ids, look))
    elif rig == "bird":
        top, parts = rigs.bird(ids, look)
    else:
        top, parts = rigs.monkey(ids, look)
    parts = dict(parts, face="Head_Geo", upper="Body_Geo")
    m = Motion(rest_pose([top]))
    if rig == "quad":
        clips = pet_motions.quadruped_clips(m, dict(step, leg=look["leg"]))
    elif rig == "bird":
        clips = pet_motions.bird_clips(m, step)
    else:
        clips = pet_motions.monkey_clips(m)
    complete_locomotion(clips, m.rest, LOCOMOTION)
    folder = "Anims/" + short
    doc = skin(name, folder, [top], ids.byName, parts, pet_infos(folder, ids.byName, voice), None)
    return [("Skins/%s.json" % name, doc)] + clip_files(folder, clips)


def guard_dog():
    ids = Ids()
    ids.new("root")
    top, parts = rigs.quadruped(ids, extras(ids, BULLDOG))
    parts = dict(parts, face="Head_Geo", upper="Body_Geo")
    m = Motion(rest_pose([top]))
    clips = pet_motions.dog_clips(m, dict(QUAD_STEP, walk=0.65, run=0.42, stride=22, hop=0.025, attack="butt",
                                          leg=BULLDOG["leg"]))
    complete_locomotion(clips, m.rest, LOCOMOTION)
    folder = "Anims/BullDog"
    doc = skin("Skin_BullDog_0", folder, [top], ids.byName, parts, dog_infos(folder, ids.byName), dog_tasks())
    return [("Skins/Skin_BullDog_0.json", doc)] + clip_files(folder, clips)


def security_camera():
    ids = Ids()
    ids.new("root")
    top = rigs.camera(ids)
    m = Motion(rest_pose(top))
    clips = pet_motions.camera_clips(m)
    complete_locomotion(clips, m.rest, ("Idle",))
    # Walk and Run exist for the locomotion blend; a camera never moves, so they are its idle.
    clips["Walk"] = dict(clips["Idle"], name="Walk")
    clips["Run"] = dict(clips["Idle"], name="Run")
    folder = "Anims/EnemyCamera"
    n = ids.byName
    doc = skin("EnemyCamera", folder, top, dict(n, Hips=n["Head"]), {"face": "Housing_Geo", "upper": "WallPlate"},
               camera_infos(folder), camera_tasks(), casts=False)
    return [("Skins/EnemyCamera.json", doc)] + clip_files(folder, clips)


def build():
    files = []
    for pet in PETS:
        files += animal(*pet)
    files += guard_dog()
    files += security_camera()
    return files


MODELS = [p[0] for p in PETS] + ["Skin_BullDog_0", "EnemyCamera"]
