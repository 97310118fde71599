// The movement sandbox: ground, a hill with 30° slopes up and down, walls at both ends and a
// one-way "Through" platform, with a box unit that walks on it with the ray-cast controller —
// up and down the hill, turning at the walls, jumping up through the platform and landing on
// it. Its rays and every collider's outline are drawn.
#pragma once

namespace rampart {

class Scene;

/// Builds the sandbox into `scene` (a scene definition stage).
void BuildSandboxScene(Scene& scene);

}  // namespace rampart
