/*
 * Plays one randomly numbered drop sound at the shard's position on its first counted ground
 * contact.
 */
#include "battle/effects/ShardImpactSound.h"

#include "battle/carts/Flags.h"
#include "core/services/AudioManager.h"
#include "engine/base/Random.h"
#include "engine/scene/Object.h"

namespace battle::effects {

void ShardImpactSound::OnContact(std::string_view otherTag) {
  if (otherTag != kGroundTag || hasPlayedSound) return;
  if (!carts::Flag(&core::config::FeatureConfiguration::newStoneDrops)) return;
  // Set before the audio checks, so a landing without an audio manager still uses up the sound;
  // with the feature off it stays unset.
  hasPlayedSound = true;
  auto* audio = core::services::AudioManager::instance.Get();
  if (!audio || stoneDropSoundRange.y <= stoneDropSoundRange.x) return;
  const int n = engine::base::Random::Cosmetic().Range(stoneDropSoundRange.x, stoneDropSoundRange.y);
  audio->PlayAt(stoneDrop + std::to_string(n), transform().Position());
}

}  // namespace battle::effects
