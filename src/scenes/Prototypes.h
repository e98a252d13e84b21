#pragma once

namespace scenes {

// "Prototypes": the battle's early prototypes and editor tools on a strip of ground, for developers: a
// jouster driven by the arrow keys, its victim, a laid-out path with its markers, two balls with their
// blob shadows, a banner that removes itself, the keyboard camera tools and a snapshot camera.
void RegisterPrototypes();

}  // namespace scenes
