#!/usr/bin/env python3
"""Turns the authored houses (assets/levels/*.house.json, described in assets/levels/README.md) into
the prefabs the game loads, and bakes each house's nav mesh with prankster-navbake.

A house file says where rooms, walls, doors, furniture and level objects stand and which levels use
what; this tool writes everything else: the floor and wall objects with their colliders, a nested
instance of the level object or furniture piece for every placement, the enemy's tasks on his
routine items, and the LevelPrefab component that ties the house to its levels.

Deterministic: the same inputs give the same files byte for byte. Run from the repository root:
    python3 tools/housegen/housegen.py                  writes the files
    python3 tools/housegen/housegen.py --assets DIR     writes into another assets folder
The nav bake needs prankster-navbake: PRANKSTER_NAVBAKE names it, else the first build folder of
the repository that holds it is used.
Outputs (all committed; the prefabs are already in the current content format):
    assets/Resources/Furniture/<Piece>.json    one prefab per piece of assets/levels/furniture.json
    assets/Resources/Levels/<House>.json       one prefab per house
    assets/Resources/Levels/<House>.navmesh    its baked nav mesh
    assets/Resources/Managers/LevelManager.json  the catalogue: every house in order of fromLevel
"""
import glob
import json
import math
import os
import re
import subprocess
import sys

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
ASSETS = sys.argv[sys.argv.index("--assets") + 1] if "--assets" in sys.argv[1:] else os.path.join(ROOT, "assets")
RES = os.path.join(ASSETS, "Resources")
# The scene a mini-game level record hands over to unless it names another, and where scenes live
# (a content folder holding only resources is checked against the project's scenes).
MINI_GAME_SCENE = "OperaKingGameScene"
SCENES = next(d for d in (os.path.join(ASSETS, "scenes"), os.path.join(ROOT, "assets", "scenes")) if os.path.isdir(d))

# Floors are what characters walk on; walls and furniture block them (and block sight).
FLOOR_LAYER, WALL_LAYER = 0, 13
AGENT = {"--radius": "0.3", "--height": "1.8", "--climb": "0.2", "--cell": "0.1"}
FLOOR_THICKNESS = 0.1
# Where the camera's pivot sits from the point it looks at (LevelPrefab::kCameraFollowOffset).
CAMERA_FOLLOW_OFFSET = (0, 17, -12)
LEVEL_FOLDERS = {"target": "Level/Targets", "bundle": "Level/Bundles", "cover": "Level/Covers"}
ITEM_COMPONENT = {"target": "PrankObjective", "bundle": "PrankToolBundle", "cover": "CoverObject"}


# Item ids and task types are stored as numbers; house files name them.
TASK_TYPES = {"EnemyGoTo": 1, "EnemyStay": 4, "EnemyUsePrank": 6}
SPEEDS = {"Walk": 0, "Run": 1, "FastRun": 3}
# A camera's task types: it sweeps, watches still or looks away (the camera model holds one record
# of each); the other pet task types are accepted so that the checker, not the tool, names them.
CAMERA_TASKS = {"PetGoto": 0, "PetFollowOther": 1, "PetAttack": 2, "DogSua": 3, "PetPickTool": 4,
                "EnemyCameraDisable": 8, "EnemyCameraIdle": 9, "EnemyCameraRotate": 10}


# What the player sees of a camera's or the dog's sight: a fan on the floor, redder than the enemy's.
def cone(cid, position, rotation):
    return {"id": cid, "name": "Cone", "position": position, "rotation": rotation, "components": [
        {"type": "AIConeDetection", "fields": {"m_fConeLenght": 5.0, "m_fAngleOfView": 60.0, "m_matVisibilityCone":
                                               {"shader": "Unlit", "transparent": True, "_Color": [1.0, 0.4, 0.3, 0.35]}}}]}


# A camera's eye is 2.4 m up on the wall and tilted down 25 degrees; its fan is drawn level, just
# above the floor under it.
CAMERA_TILT = 25.0
CAMERA_EYE_HEIGHT = 2.3
DOG_EYE_HEIGHT = 0.45
# Cameras and the dog stand on the enemy's layer, which no sight line is stopped by.
WATCHER_LAYER = 12


def camera_cone(name):
    t = math.radians(CAMERA_TILT)
    return cone(name + "Cone", r4([0, -CAMERA_EYE_HEIGHT * math.cos(t), CAMERA_EYE_HEIGHT * math.sin(t)]),
                [-CAMERA_TILT, 0, 0])


def read_item_ids():
    ids = {}
    with open(os.path.join(ROOT, "game", "data", "ItemID.h"), encoding="utf-8") as f:
        for line in f:
            for name, number in re.findall(r"\b([A-Za-z_][A-Za-z0-9_]*)\s*=\s*(-?\d+)", line):
                ids[name] = int(number)
    return ids


ITEM_IDS = read_item_ids()


class HouseError(Exception):
    """Bad content: names the file and the field."""


def fail(where, message):
    raise HouseError(f"{where}: {message}")


def item_id(name, where):
    if name not in ITEM_IDS:
        fail(where, f"'{name}' is no item id")
    return ITEM_IDS[name]


def r4(values):
    return [round(float(v), 4) for v in values]


def write_text(path, text):
    try:
        with open(path, encoding="utf-8") as f:
            if f.read() == text:
                return
    except OSError:
        pass
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8") as f:
        f.write(text)


def write_prefab(rel, root):
    write_text(os.path.join(RES, rel), json.dumps({"format": 2, "root": root}, indent=1) + "\n")


def load_json(path):
    try:
        with open(path, encoding="utf-8") as f:
            return json.load(f)
    except (OSError, ValueError) as e:
        fail(path, f"cannot be read as JSON ({e})")


def colour(library, value, where):
    if isinstance(value, str):
        if value not in library["colors"]:
            fail(where, f"unknown colour '{value}'")
        value = library["colors"][value]
    return r4(value)


def shape(kind, name, centre, size, rgb, shader="Lit"):
    scale = list(size)
    if kind == "Cylinder":
        scale[1] /= 2  # the cylinder primitive is two units tall
    return {"id": name, "name": name, "position": r4(centre), "scale": r4(scale), "components": [
        {"type": "MeshFilter", "fields": {"primitive": kind}},
        {"type": "MeshRenderer", "fields": {"materials": [{"shader": shader, "_Color": rgb}]}}]}


def solid(name, centre, size, layer):
    return {"id": name, "name": name, "layer": layer, "position": r4(centre),
            "components": [{"type": "BoxCollider", "fields": {"size": r4(size)}}]}


def furniture_prefab(library, name, piece):
    where = f"furniture.json: /pieces/{name}"
    root = {"id": name, "name": name, "children": []}
    for i, part in enumerate(piece.get("parts", [])):
        if len(part) != 4 or part[0] not in ("Cube", "Cylinder", "Sphere"):
            fail(f"{where}/parts/{i}", "a part is [Cube|Cylinder|Sphere, centre, size, colour]")
        root["children"].append(shape(part[0], f"Part{i}", part[1], part[2], colour(library, part[3], where)))
    if "block" in piece:
        w, h, d = piece["block"]
        root["layer"] = WALL_LAYER
        root["components"] = [{"type": "BoxCollider", "fields": {"center": r4([0, h / 2, 0]), "size": r4([w, h, d])}}]
    # Solid pieces throw a shadow; things walked over (rugs) lie flat and do not, unless a piece
    # says otherwise with "casts".
    if piece.get("casts", "block" in piece):
        root.setdefault("components", []).append({"type": "ShadowCaster"})
    return root


class House:
    """One house file being turned into a prefab."""

    def __init__(self, path, library, known_pieces):
        self.path = os.path.relpath(path, ASSETS)
        self.doc = load_json(path)
        self.library = library
        self.pieces = known_pieces
        self.name = self.need(self.doc, "house", str, "")
        self.items = {}  # item name -> kind
        self.cameras = []
        self.children = []

    def need(self, obj, key, kind, where):
        if key not in obj:
            fail(f"{self.path}: {where}/{key}", "missing")
        if not isinstance(obj[key], kind):
            fail(f"{self.path}: {where}/{key}", f"should be {kind.__name__ if isinstance(kind, type) else 'a list'}")
        return obj[key]

    def point(self, value, where, y=0.0):
        if not (isinstance(value, list) and len(value) == 2 and all(isinstance(v, (int, float)) for v in value)):
            fail(f"{self.path}: {where}", "a point is [x, z]")
        return r4([value[0], y, value[1]])

    def build(self):
        for i, room in enumerate(self.need(self.doc, "rooms", list, "")):
            self.room(room, f"/rooms/{i}")
        for i, wall in enumerate(self.need(self.doc, "walls", list, "")):
            self.wall(wall, f"/walls/{i}")
        for i, placed in enumerate(self.doc.get("furniture", [])):
            self.furniture(placed, f"/furniture/{i}")
        for i, placed in enumerate(self.need(self.doc, "items", list, "")):
            self.item(placed, f"/items/{i}")
        self.characters()
        markers = self.markers()
        return {"id": self.name, "name": self.name, "children": self.children + markers,
                "components": [{"type": "LevelPrefab", "fields": self.level_prefab_fields()}]}

    def room(self, room, where):
        x0, z0, x1, z1 = self.need(room, "rect", list, where)
        floors = self.library["floors"]
        floor = room.get("floor", "wood")
        if floor not in floors:
            fail(f"{self.path}: {where}/floor", f"unknown floor '{floor}'")
        name = "Floor_" + self.need(room, "name", str, where)
        centre, size = [(x0 + x1) / 2, -FLOOR_THICKNESS / 2, (z0 + z1) / 2], [x1 - x0, FLOOR_THICKNESS, z1 - z0]
        obj = shape("Cube", name, centre, size, r4(floors[floor]))
        obj["components"][1]["fields"]["materials"][0].update(self.library["textures"]["floors"].get(floor, {}))
        obj["layer"] = FLOOR_LAYER
        obj["components"].append({"type": "BoxCollider", "fields": {}})
        self.children.append(obj)

    def wall(self, wall, where):
        (ax, az), (bx, bz) = self.need(wall, "from", list, where), self.need(wall, "to", list, where)
        if ax != bx and az != bz:
            fail(f"{self.path}: {where}", "walls run along x or along z")
        height = wall.get("height", self.doc.get("wallHeight", 2.5))
        thick = self.doc.get("wallThickness", 0.2)
        length = math.hypot(bx - ax, bz - az)
        cuts = sorted((g["at"] - g["width"] / 2, g["at"] + g["width"] / 2, g) for g in wall.get("gaps", []))
        start, n = 0.0, 0
        walls = self.library["walls"]
        look = wall.get("look", "plain")
        if look not in walls:
            fail(f"{self.path}: {where}/look", f"unknown wall look '{look}'")
        for lo, hi, gap in cuts + [(length, length, None)]:
            if lo < start - 1e-6 or hi > length + 1e-6:
                fail(f"{self.path}: {where}/gaps", "gaps overlap or leave the wall")
            if lo - start > 1e-3:
                self.wall_piece(wall, where, n, (ax, az), (bx, bz), length, start, lo, height, thick, walls[look])
                n += 1
            if gap is not None and gap.get("door"):
                self.door(wall, (ax, az), (bx, bz), length, gap["at"], n)
            start = hi

    def wall_piece(self, wall, where, n, a, b, length, s0, s1, height, thick, rgb):
        ux, uz = (b[0] - a[0]) / length, (b[1] - a[1]) / length
        mid = (s0 + s1) / 2
        centre = [a[0] + ux * mid, height / 2, a[1] + uz * mid]
        along = s1 - s0 + (thick if s0 == 0 or s1 == length else 0)
        size = [along, height, thick] if uz == 0 else [thick, height, along]
        name = f"Wall_{self.need(wall, 'name', str, where)}_{n}"
        obj = shape("Cube", name, centre, size, rgb, shader="WallFade")
        obj["components"][1]["fields"]["materials"][0].update(self.library["textures"]["walls"].get(wall.get("look", "plain"), {}))
        obj["layer"] = WALL_LAYER
        obj["components"].append({"type": "BoxCollider", "fields": {}})
        self.children.append(obj)

    def door(self, wall, a, b, length, at, n):
        ux, uz = (b[0] - a[0]) / length, (b[1] - a[1]) / length
        name = f"Door_{wall['name']}_{n}"
        self.children.append({"prefab": "Level/Door", "id": name, "name": name,
                              "position": r4([a[0] + ux * at, 0, a[1] + uz * at]),
                              "rotation": [0, 0 if uz == 0 else 90, 0]})

    def furniture(self, placed, where):
        piece = self.need(placed, "piece", str, where)
        if piece not in self.pieces:
            fail(f"{self.path}: {where}/piece", f"'{piece}' is not in the furniture library")
        name = placed.get("name", f"{piece}_{where.rsplit('/', 1)[1]}")
        self.children.append({"prefab": f"Furniture/{piece}", "id": name, "name": name,
                              "position": self.point(placed.get("at"), f"{where}/at"),
                              "rotation": [0, placed.get("turn", 0), 0]})

    def item(self, placed, where):
        name = self.need(placed, "item", str, where)
        kind = next((k for k, folder in LEVEL_FOLDERS.items()
                     if os.path.exists(os.path.join(RES, folder, name + ".json"))), None)
        if kind is None:
            fail(f"{self.path}: {where}/item", f"'{name}' is no prank target, tool bundle or hiding place")
        if name in self.items:
            fail(f"{self.path}: {where}/item", f"'{name}' is placed twice")
        self.items[name] = kind
        obj = {"prefab": f"{LEVEL_FOLDERS[kind]}/{name}", "id": name, "name": name,
               "position": self.point(placed.get("at"), f"{where}/at"), "rotation": [0, placed.get("turn", 0), 0]}
        # Hiding places stand in every level; other items only where a level uses them.
        fields = {"isActive": True} if placed.get("always", kind == "cover") else {}
        if "tools" in placed:
            if kind != "bundle":
                fail(f"{self.path}: {where}/tools", "only a tool bundle offers tools")
            fields["Tools"] = self.tool_list(placed["tools"], f"{where}/tools")
        # A target's own tools stand for every level of the house: give new needs to a target no
        # other level of it uses, or those levels change with it.
        if "needs" in placed:
            if kind != "target":
                fail(f"{self.path}: {where}/needs", "only a prank target needs tools")
            fields["toolsRequired"] = self.tool_list(placed["needs"], f"{where}/needs")
        if "tasks" in placed:
            fields["enemyTasks"] = [self.task(name, t, f"{where}/tasks/{i}") for i, t in enumerate(placed["tasks"])]
        if fields:
            obj["overrides"] = [{"path": "", "modify": [{"type": ITEM_COMPONENT[kind], "fields": fields}]}]
        self.children.append(obj)

    def tool_list(self, tools, where):
        """[[tool id, count], ...] as stored: a count below one would offer or ask for nothing."""
        if not isinstance(tools, list) or not tools:
            fail(f"{self.path}: {where}", "should be a list of [tool id, count]")
        out = []
        for i, t in enumerate(tools):
            if not isinstance(t, list) or len(t) != 2 or not isinstance(t[1], int) or isinstance(t[1], bool) or t[1] < 1:
                fail(f"{self.path}: {where}/{i}", "should be [tool id, count] with a count of 1 or more")
            out.append({"itemID": item_id(t[0], f"{self.path}: {where}/{i}"), "count": t[1]})
        return out

    def task(self, item, task, where):
        kinds = {"go": "EnemyGoTo", "use": "EnemyUsePrank", "stay": "EnemyStay"}
        do = self.need(task, "do", str, where)
        if do not in kinds:
            fail(f"{self.path}: {where}/do", f"'{do}' is not one of {', '.join(kinds)}")
        record = {"itemID": ITEM_IDS[item], "TaskType": TASK_TYPES[kinds[do]], "TargetObjective": item, "speed": self.choice(SPEEDS, task.get("speed", "Walk"), f"{where}/speed"),
                  # His day repeats: a schedule of one-shot tasks would leave him standing idle
                  # after one round, with traps set later never sprung.
                  "loop": 1 if task.get("once") else 0}
        if "seconds" in task:
            record["duration"] = task["seconds"]
        if "anim" in task:
            record["animationName"] = task["anim"]
        if "anger" in task:
            record["angryScore"] = task["anger"]
        return record

    def choice(self, table, name, where):
        if name not in table:
            fail(f"{self.path}: {where}", f"'{name}' is not one of {', '.join(table)}")
        return table[name]

    def character(self, key, name):
        """The authored character (Resources/Characters/<name>) standing at the house's start for it."""
        at = self.point(self.need(self.doc, key, list, ""), f"/{key}")
        return {"prefab": "Characters/" + name, "id": name.lower(), "name": name, "position": at}

    def characters(self):
        self.children.append(self.character("player", "Player"))
        self.children.append(self.character("enemy", "Enemy"))

        for i, cam in enumerate(self.doc.get("cameras", [])):
            name = self.need(cam, "name", str, f"/cameras/{i}")
            self.cameras.append(name)
            self.children.append(self.camera(name, cam, f"/cameras/{i}"))
        if "dog" in self.doc:
            self.children.append(self.dog(self.doc["dog"]))

    def camera(self, name, cam, where):
        """A wall camera wearing the camera model, with its fan under the model's eye and, on the floor
        in front of it, the volume the player walks into to switch it off."""
        fields = {"stateMachine": name, "petSkin": name + "Skin", **self.sweep(cam, where)}
        return {"id": name, "name": name, "layer": WATCHER_LAYER, "position": self.point(cam.get("at"), f"{where}/at", 2.4),
                "rotation": [0, cam.get("turn", 0), 0],
                "components": [{"type": "BaseStateMachine"}, {"type": "EnemyCamera", "fields": fields},
                               {"type": "Rigidbody", "fields": {"isKinematic": True, "useGravity": False}},
                               {"type": "BoxCollider", "fields": {"isTrigger": True, "center": [0, -1.9, 0.45],
                                                                  "size": [0.8, 1.0, 0.8]}}],
                "children": [{"prefab": "Skins/EnemyCamera", "id": name + "Skin", "name": "Skin",
                              "overrides": [{"path": "Head/Tilt/Eyes", "children": [camera_cone(name)]}]}]}

    def dog(self, dog):
        """The guard dog: it loads its own model by skin id; its eye and fan ride on its body."""
        fields = {"skinID": item_id("Skin_BullDog_0", "/dog"), "col": "dog", "stateMachine": "dog", "Agent": "dog",
                  "tr_Eye": "dogEye", "coneVisual": "dogCone"}
        eye = {"id": "dogEye", "name": "Eye", "position": [0, DOG_EYE_HEIGHT, 0.2],
               "children": [cone("dogCone", [0, 0.05 - DOG_EYE_HEIGHT, 0], [0, 0, 0])]}
        return {"id": "dog", "name": "Dog", "layer": WATCHER_LAYER, "position": self.point(dog.get("at"), "/dog/at"),
                # A trigger body for the pets' look to meet (the cat goes for the dog it sees); it
                # stops no walker.
                "components": [{"type": "NavMeshAgent", "fields": {"radius": 0.3, "height": 0.8}},
                               {"type": "CapsuleCollider", "fields": {"isTrigger": True, "center": [0, 0.4, 0],
                                                                      "radius": 0.3, "height": 0.8}},
                               {"type": "BaseStateMachine"}, {"type": "EnemyPetController", "fields": fields}],
                "children": [eye]}

    def sweep(self, cam, where):
        """How far and how fast the camera's head sweeps: `"sweep": [degrees, rate]`, optional."""
        if "sweep" not in cam:
            return {}
        sweep = cam["sweep"]
        if not (isinstance(sweep, list) and len(sweep) == 2 and all(isinstance(v, (int, float)) for v in sweep)):
            fail(f"{self.path}: {where}/sweep", "should be [degrees, rate]")
        return {"rotateAngle": sweep[0], "rotateSpeed": sweep[1]}

    def markers(self):
        """Points the level reads: the seek-the-player path, the pet's spot, the dog's routes."""
        out = [{"id": "PetPos", "name": "PetPos", "position": self.point(self.doc["pet"], "/pet")}] if "pet" in self.doc else []
        routes = [("seekPath", "Seek", self.doc.get("seekPath", []))]
        if "dog" in self.doc:
            routes += [("dog/walk", "DogWalk", self.doc["dog"].get("walk", [])), ("dog/run", "DogRun", self.doc["dog"].get("run", []))]
        for key, prefix, points in routes:
            for i, p in enumerate(points):
                out.append({"id": f"{prefix}{i}", "name": f"{prefix}{i}", "position": self.point(p, f"/{key}/{i}")})
        return out

    def bounds(self, key, fallback=None):
        """A house names the floor box the camera may look at; the level stores where the camera's
        pivot may go, which is that box moved by the camera's follow offset."""
        rect = self.doc.get("bounds", {}).get(key, fallback)
        if rect is None:
            fail(f"{self.path}: /bounds/{key}", "missing")
        dx, dy, dz = CAMERA_FOLLOW_OFFSET
        return r4([rect[0] + dx, dy, rect[1] + dz]), r4([rect[2] + dx, dy, rect[3] + dz])

    def level_prefab_fields(self):
        portrait = self.bounds("portrait")
        landscape = self.bounds("landscape", self.doc.get("bounds", {}).get("portrait"))
        preview = self.bounds("preview", self.doc.get("bounds", {}).get("portrait"))
        by_kind = lambda k: [n for n, kind in self.items.items() if kind == k]
        infos = [self.level_info(info, f"/levels/{i}") for i, info in enumerate(self.need(self.doc, "levels", list, ""))]
        return {
            "fromLevel": self.need(self.doc, "fromLevel", int, ""),
            "levelInfos": infos,
            "col_cameraBG": r4(self.doc.get("cameraBG", [1, 0.8, 0.4, 1])),
            "navMeshData": f"Levels/{self.name}.navmesh",
            "enemyController": "enemy", "playerController": "player",
            "ViewFullMapPosition": self.point(self.need(self.doc, "fullMap", list, "")[:2], "/fullMap",
                                              self.doc["fullMap"][2] if len(self.doc["fullMap"]) > 2 else 20),
            "BoundBottomLeft": portrait[0], "BoundUpperRight": portrait[1],
            "BoundBottomLeftLandscape": landscape[0], "BoundUpperRightLandscape": landscape[1],
            "BoundBottomLeftPreview": preview[0], "BoundUpperRightPreview": preview[1],
            "seekPlayerPaths": [f"Seek{i}" for i in range(len(self.doc.get("seekPath", [])))],
            "petPos": "PetPos" if "pet" in self.doc else None,
            "allItems": list(self.items),
            "allPrankObjectives": by_kind("target"),
            "allPrankToolBundle": by_kind("bundle"),
            "enemyCameras": self.cameras,
            "dogController": "dog" if "dog" in self.doc else None,
            "dogWalkPath": [f"DogWalk{i}" for i in range(len(self.doc.get("dog", {}).get("walk", [])))],
            "dogRunPath": [f"DogRun{i}" for i in range(len(self.doc.get("dog", {}).get("run", [])))],
        }

    def level_info(self, info, where):
        targets = self.need(info, "targets", list, where)
        for key in ("routine", "decor"):
            for i, name in enumerate(info.get(key, [])):
                if name not in self.items:
                    fail(f"{self.path}: {where}/{key}/{i}", f"'{name}' is not placed in the house")
        ids = lambda names, key: [item_id(n, f"{self.path}: {where}/{key}/{i}") for i, n in enumerate(names)]
        out = {"fromLevel": self.need(info, "fromLevel", int, where),
               "prankObjectives": ids([t[0] for t in targets], "targets"), "PrankScores": [t[1] for t in targets],
               "routineItems": ids(info.get("routine", []), "routine"), "decorItems": ids(info.get("decor", []), "decor")}
        if "tutorial" in info:
            out["tutItems"] = ids([step[0] for step in info["tutorial"]], "tutorial")
            out["tutMessages"] = [step[1] for step in info["tutorial"]]
        cameras = info.get("cameras", {})
        for name in cameras:
            if name not in self.cameras:
                fail(f"{self.path}: {where}/cameras/{name}", "no security camera of that name in the house")
        out["cameraStates"] = [{"camera": name, "states": [self.choice(CAMERA_TASKS, t, f"{where}/cameras/{name}")
                                                            for t in states]} for name, states in cameras.items()]
        out["dogStates"] = info.get("dog", [])
        mini_game = self.need(info, "isMiniGame", bool, where) if "isMiniGame" in info else False
        if mini_game:
            out["isMiniGame"], out["gameScene"] = True, self.mini_game_scene(info, where)
        elif "gameScene" in info:
            fail(f"{self.path}: {where}/gameScene", "only a record with \"isMiniGame\": true names a scene")
        return out

    # The scene a won mini-game level hands over to; a misspelt name would only show after a win, as
    # a scene that cannot load.
    def mini_game_scene(self, info, where):
        scene = info.get("gameScene", MINI_GAME_SCENE)
        if not isinstance(scene, str) or not os.path.isfile(os.path.join(SCENES, f"{scene}.json")):
            fail(f"{self.path}: {where}/gameScene", f"'{scene}' is not a scene under assets/scenes")
        return scene


def find_navbake():
    if os.environ.get("PRANKSTER_NAVBAKE"):
        return os.environ["PRANKSTER_NAVBAKE"]
    for exe in sorted(glob.glob(os.path.join(ROOT, "build*", "tools", "navbake", "prankster-navbake"))):
        return exe
    sys.exit("housegen: prankster-navbake not found; build it or set PRANKSTER_NAVBAKE")


def bake(navbake, name):
    prefab = os.path.join(RES, "Levels", name + ".json")
    out = os.path.join(RES, "Levels", name + ".navmesh")
    args = [navbake, prefab, "-o", out, "--assets", ASSETS, "--walkable-layers", str(FLOOR_LAYER),
            "--obstacle-layers", str(WALL_LAYER)]
    for flag, value in AGENT.items():
        args += [flag, value]
    done = subprocess.run(args, capture_output=True, text=True)
    if done.returncode != 0:
        sys.exit(f"housegen: baking {name} failed:\n{done.stdout}{done.stderr}")


def main():
    library = load_json(os.path.join(ASSETS, "levels", "furniture.json"))
    for name, piece in sorted(library["pieces"].items()):
        write_prefab(f"Furniture/{name}.json", furniture_prefab(library, name, piece))
    houses = []
    try:
        for path in sorted(glob.glob(os.path.join(ASSETS, "levels", "*.house.json"))):
            house = House(path, library, library["pieces"])
            write_prefab(f"Levels/{house.name}.json", house.build())
            houses.append((house.doc["fromLevel"], house.name))
    except HouseError as e:
        print(f"housegen: {e}", file=sys.stderr)
        sys.exit(2)
    navbake = find_navbake()
    for _, name in houses:
        bake(navbake, name)
    catalogue = {"id": "LevelManager", "name": "LevelManager", "components": [{"type": "LevelManager", "fields": {
        "levelPrefabs": [{"asset": f"Levels/{name}"} for _, name in sorted(houses)]}}]}
    write_prefab("Managers/LevelManager.json", catalogue)
    print(f"housegen: {len(library['pieces'])} furniture pieces, {len(houses)} houses")


if __name__ == "__main__":
    main()
