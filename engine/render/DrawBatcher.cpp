/*
 * Separates each frame's opaque pieces into those that match their state in the previous Split
 * call and those that do not, and merges the matching ones by look. Split compares snapshots by
 * piece id, then reuses a group's merged mesh while its member list is identical, or has Merge
 * bake a new one. Snapshots and groups carry over between calls, so a batcher needs successive
 * frames of one view, with stable ids.
 */
#include "engine/render/DrawBatcher.h"

#include <glm/gtc/matrix_inverse.hpp>

#include <algorithm>

namespace eng {

DrawBatcher::Seen DrawBatcher::SeenOf(const Piece& piece) {
    // The mesh is compared by address and version, so an edit in place shows up only through a new
    // version number.
    return Seen{piece.mesh.get(), piece.mesh ? piece.mesh->version() : 0, piece.model, piece.color, piece.look};
}

void DrawBatcher::Split(const std::vector<Piece>& pieces, std::vector<Batch>& batches, std::vector<size_t>& alone) {
    batches.clear();
    alone.clear();
    std::unordered_map<int, Seen> now;
    now.reserve(pieces.size());
    std::map<Look, std::vector<size_t>> settled;
    for (size_t i = 0; i < pieces.size(); ++i) {
        const Piece& piece = pieces[i];
        const Seen seen = SeenOf(piece);
        const auto before = previous.find(piece.id);
        // On the first call previous is empty and every piece draws alone; an untouched piece can
        // merge from its second frame on.
        const bool unchanged = piece.mesh && before != previous.end() && before->second == seen;
        // An id seen a second time in one frame is not a piece we can follow: that one draws alone.
        if (!now.emplace(piece.id, seen).second || !unchanged) {
            alone.push_back(i);
            continue;
        }
        settled[piece.look].push_back(i);
    }
    // Replaced whole, so a piece missing for one frame counts as unseen when it returns.
    previous = std::move(now);

    for (auto& [look, group] : groups) group.used = false;
    for (auto& [look, indices] : settled) {
        if (indices.size() < 2) {
            alone.insert(alone.end(), indices.begin(), indices.end());
            continue;
        }
        // Ordering by id makes the member list independent of the caller's order: ids 7, 3 in one
        // frame and 3, 7 in the next both give 3, 7, and nothing is rebuilt.
        std::sort(indices.begin(), indices.end(), [&](size_t a, size_t b) { return pieces[a].id < pieces[b].id; });
        std::vector<std::pair<int, Seen>> members;
        members.reserve(indices.size());
        for (size_t i : indices) members.emplace_back(pieces[i].id, SeenOf(pieces[i]));
        Group& group = groups[look];
        group.used = true;
        if (!group.merged || group.members != members) {
            std::vector<const Piece*> chosen;
            chosen.reserve(indices.size());
            group.keepAlive.clear();
            for (size_t i : indices) {
                chosen.push_back(&pieces[i]);
                group.keepAlive.push_back(pieces[i].mesh);
            }
            // A fresh mesh each time: one shared with a batch handed out earlier stays as it was.
            auto merged = std::make_shared<Mesh>();
            Merge(chosen, *merged);
            group.merged = std::move(merged);
            group.members = std::move(members);
            ++rebuildCount;
        }
        batches.push_back(Batch{group.merged, look, static_cast<int>(indices.size())});
    }
    // A look with fewer than two settled pieces this frame loses its merged mesh and is merged
    // anew if it comes back.
    std::erase_if(groups, [](const auto& entry) { return !entry.second.used; });
    // Alone pieces keep the caller's order (nearest first), whatever group they fell out of.
    std::sort(alone.begin(), alone.end());
}

void DrawBatcher::Merge(const std::vector<const Piece*>& pieces, Mesh& out) {
    std::vector<glm::vec3> positions, normals;
    std::vector<glm::vec4> colors;
    std::vector<glm::vec2> uvs;
    std::vector<uint32_t> indices;
    for (const Piece* piece : pieces) {
        const Mesh& mesh = *piece->mesh;
        const glm::mat3 normalMatrix = glm::inverseTranspose(glm::mat3(piece->model));
        // Each mesh counts its indices from 0, so they shift by the vertices already written:
        // after a first piece of 24 vertices, index 2 of the second becomes 26.
        const uint32_t base = static_cast<uint32_t>(positions.size());
        const std::vector<glm::vec3>& v = mesh.vertices();
        for (size_t i = 0; i < v.size(); ++i) {
            positions.push_back(glm::vec3(piece->model * glm::vec4(v[i], 1.f)));
            const glm::vec3 n = i < mesh.normals().size() ? mesh.normals()[i] : glm::vec3(0.f, 1.f, 0.f);
            // Left unnormalised: the shader normalises after its normal matrix, as for a lone piece.
            normals.push_back(normalMatrix * n);
            colors.push_back(piece->color * (i < mesh.colors().size() ? mesh.colors()[i] : glm::vec4(1.f)));
            uvs.push_back(i < mesh.uvs().size() ? mesh.uvs()[i] : glm::vec2(0.f));
        }
        const std::vector<uint32_t>& t = mesh.triangles();
        for (size_t i = 0; i + 2 < t.size(); i += 3) {
            // An index past the piece's own vertices would, once shifted, point into another piece
            // or past the end, so the whole triangle is dropped.
            if (t[i] >= v.size() || t[i + 1] >= v.size() || t[i + 2] >= v.size()) continue;
            for (size_t k = 0; k < 3; ++k) indices.push_back(base + t[i + k]);
        }
    }
    out.Set(std::move(positions), std::move(normals), std::move(colors), std::move(uvs), std::move(indices));
}

}  // namespace eng
