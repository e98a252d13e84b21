#pragma once
#include <boost/describe/enum.hpp>
#include <string>
#include <vector>

namespace core::save {

// The kinds of skin set; the record keeps one unlock list and one current index per kind.
enum class SkinSetTypes { none, hat, character, wheel, ball, flag };
BOOST_DESCRIBE_ENUM(SkinSetTypes, none, hat, character, wheel, ball, flag)

// A player and enemy pairing as saved: the pending revenge. The cart templates of a predefined pair are
// not part of it; the match set-up keeps those beside it.
struct PairPlayerEnemy {
  std::string enemyName;
  std::string enemyId;
  int playerIndex = -1;  // -1: a random blueprint
  int flag = 0;
  std::vector<int> enemySkinIndices;
  std::vector<SkinSetTypes> enemySkinTypes;
  int arenaIndex = -1;  // -1: not recorded
  int arenaSet = -1;

  template <class V>
  void Describe(V& v) {
    v("enemyName", enemyName);
    v("enemyId", enemyId);
    v("playerIndex", playerIndex);
    v("flag", flag);
    v("enemySkinIndices", enemySkinIndices);
    v("enemySkinTypes", enemySkinTypes);
    v("arenaIndex", arenaIndex);
    v("arenaSet", arenaSet);
  }
};

}  // namespace core::save
