/*
 * Rewrites a cart template's JSON in a shorter form and checks the result by reading it back. The
 * input is parsed into a CartTemplate; pieces and joints are written anew from it, with like
 * pieces in a row folded into chains and successive welds into runs, while the other top-level
 * keys are copied from the input. Finding chains rests on the same ChainLink and number conversion
 * that the reader goes through. TemplateDifference has the last word: a difference it reports
 * makes the call throw instead of returning text.
 */
#include "battle/carts/CompactTemplate.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <optional>
#include <system_error>
#include <utility>
#include <vector>

#include "engine/assets/Assets.h"

namespace battle::carts {

namespace {

using engine::json::Value;

// The reader takes chains of 2, but any two places make a fitting chain; from 3 on there is a link
// in between whose place can be tested.
constexpr int kShortestChain = 3;

// The shortest decimal that reads back as `f`, as the reader reads it: a double, then a float.
Value Number(float f) {
  const bool minusZero = f == 0 && std::signbit(f);
  // -0 is kept out because an integer would lose its sign, and the bound keeps the cast within
  // int64_t.
  if (std::trunc(f) == f && std::abs(f) < 1e7f && !minusZero) return Value(static_cast<int64_t>(f));
  char text[32];
  // For 0.1f this writes 0.1; widening the float directly would give 0.10000000149011612.
  const auto end = std::to_chars(text, text + sizeof text, f).ptr;
  double d = 0;
  std::from_chars(text, end, d);
  return Value(d);
}

Value Pair(glm::vec2 v) { return Value(Value::Array{Number(v.x), Number(v.y)}); }

// One line: {"a": 1, "b": [2, 3]}.
std::string Line(const Value& v) {
  std::string out;
  if (v.IsArray()) {
    out = "[";
    for (size_t i = 0; i < v.Size(); ++i) out += (i ? ", " : "") + Line(v.AsArray()[i]);
    return out + "]";
  }
  if (v.IsObject()) {
    out = "{";
    for (const auto& [key, member] : v.AsObject())
      out += (out.size() > 1 ? ", " : "") + engine::json::Dump(Value(key)) + ": " + Line(member);
    return out + "}";
  }
  return engine::json::Dump(v);
}

// Equal to the bit: 0 and -0 differ, as they may in what the pieces compute from them.
bool Same(float a, float b) { return a == b && std::signbit(a) == std::signbit(b); }
bool Same(glm::vec2 a, glm::vec2 b) { return Same(a.x, b.x) && Same(a.y, b.y); }

bool SameSkins(const std::vector<SkinSetDef>& a, const std::vector<SkinSetDef>& b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i)
    if (a[i].type != b[i].type || a[i].count != b[i].count || a[i].current != b[i].current) return false;
  return true;
}

// The first field, name and place aside, in which two pieces differ; null when none does.
const char* PieceDifference(const PieceDef& a, const PieceDef& b) {
  if (a.kind != b.kind) return "kind";
  if (!Same(a.angle, b.angle)) return "angle";
  if (!Same(a.size, b.size)) return "size";
  if (!Same(a.hp, b.hp)) return "hp";
  if (!Same(a.damage, b.damage)) return "damage";
  if (!Same(a.mass, b.mass)) return "mass";
  if (!Same(a.friction, b.friction)) return "friction";
  if (a.weapon != b.weapon) return "weapon";
  if (!SameSkins(a.skins, b.skins)) return "skins";
  return nullptr;
}

// The keys of a piece that differ from what the reader assumes without them; name and place aside.
void AddFields(Value& out, const PieceDef& p) {
  // These defaults must be the ones ReadPiece starts from for pieces and chains, or a key left out
  // here would read back as another value.
  const PieceDef plain;
  if (p.kind != plain.kind) out.Set("kind", NameOf(p.kind));
  // A weapon states its weapon even when it is a sword, since the reader's default for this key
  // depends on the kind.
  if (p.kind == PieceKind::weapon || p.weapon != WeaponKind::none) out.Set("weapon", NameOf(p.weapon));
  if (!Same(p.angle, plain.angle)) out.Set("angle", Number(p.angle));
  out.Set("size", Pair(p.size));
  if (!Same(p.hp, plain.hp)) out.Set("hp", Number(p.hp));
  if (!Same(p.damage, plain.damage)) out.Set("damage", Number(p.damage));
  if (!Same(p.mass, plain.mass)) out.Set("mass", Number(p.mass));
  if (!Same(p.friction, plain.friction)) out.Set("friction", Number(p.friction));
  if (p.skins.empty()) return;
  Value skins = Value::MakeArray();
  for (const SkinSetDef& s : p.skins) {
    Value skin = Value::MakeObject();
    skin.Set("type", NameOf(s.type));
    skin.Set("count", s.count);
    if (s.current != 0) skin.Set("current", s.current);
    skins.Push(std::move(skin));
  }
  out.Set("skins", std::move(skins));
}

Value PieceLine(const PieceDef& p) {
  Value out = Value::MakeObject();
  out.Set("name", p.name);
  out.Set("kind", NameOf(p.kind));
  out.Set("position", Pair(p.position));
  AddFields(out, p);
  return out;
}

// "S0_12" → {"S0_", 12}; nothing for a name that is a number alone, ends in none, or writes its
// number with a leading zero.
std::optional<std::pair<std::string, int>> Numbered(const std::string& name) {
  size_t digits = name.size();
  while (digits > 0 && name[digits - 1] >= '0' && name[digits - 1] <= '9') --digits;
  const size_t length = name.size() - digits;
  // Six digits at most keep stoi and the later sum with a link's number within int. A leading zero
  // is refused because the reader builds names with to_string: "S0_07" would come back as "S0_7".
  // A bare number leaves no prefix, which ReadChain requires.
  if (digits == 0 || length == 0 || length > 6 || (length > 1 && name[digits] == '0')) return std::nullopt;
  return std::pair{name.substr(0, digits), std::stoi(name.substr(digits))};
}

// The double the reader will get from the written text, not the widened float, so ChainLink starts
// from the same numbers here as in ReadChain.
double Decimal(float f) { return Number(f).AsDouble(); }

// Tests whether the reader would put every link back to the bit. The far end is the last of the
// counted pieces, so another count means another line and all links are checked again. The counted
// pieces must lie within the list.
bool PlacedAsChain(const std::vector<PieceDef>& pieces, size_t first, int count) {
  const glm::dvec2 from{Decimal(pieces[first].position.x), Decimal(pieces[first].position.y)};
  const glm::vec2 last = pieces[first + count - 1].position;
  const glm::dvec2 to{Decimal(last.x), Decimal(last.y)};
  for (int i = 0; i < count; ++i)
    if (!Same(ChainLink(from, to, count, i), pieces[first + i].position)) return false;
  return true;
}

// The longest chain of pieces from `first` on; 0 when shorter than kShortestChain.
int ChainAt(const std::vector<PieceDef>& pieces, size_t first) {
  const auto numbered = Numbered(pieces[first].name);
  if (!numbered) return 0;
  int like = 1;
  while (first + like < pieces.size() && like < kMaxChainLinks &&
         pieces[first + like].name == numbered->first + std::to_string(numbered->second + like) &&
         !PieceDifference(pieces[first], pieces[first + like]))
    ++like;
  // Shrinks from the far end until the places fit. S0_0 to S0_5 at x = 0, 1, 2, 3, 5, 9 and one
  // height fail with 6 (link 1 would sit at 1.8) and with 5 (at 1.25), and give a chain of 4.
  for (int count = like; count >= kShortestChain; --count)
    if (PlacedAsChain(pieces, first, count)) return count;
  return 0;
}

Value ChainLine(const std::vector<PieceDef>& pieces, size_t first, int count) {
  // Only for a first piece that ChainAt accepted, as the optional is dereferenced unchecked. This
  // piece's fields speak for the whole chain because ChainAt found them equal.
  const auto [prefix, number] = *Numbered(pieces[first].name);
  Value out = Value::MakeObject();
  out.Set("chain", prefix);
  if (number != 0) out.Set("first", number);
  out.Set("count", count);
  out.Set("from", Pair(pieces[first].position));
  out.Set("to", Pair(pieces[first + count - 1].position));
  AddFields(out, pieces[first]);
  return out;
}

// Takes the longest chain at each place and goes on after it, so the pieces read back in their old
// order and the joints' indices still hold.
std::vector<Value> PieceLines(const CartTemplate& t) {
  std::vector<Value> lines;
  for (size_t i = 0; i < t.pieces.size();) {
    if (const int count = ChainAt(t.pieces, i)) {
      lines.push_back(ChainLine(t.pieces, i, count));
      i += count;
    } else {
      lines.push_back(PieceLine(t.pieces[i++]));
    }
  }
  return lines;
}

bool Follows(const JointDef& a, const JointDef& b) { return b.from == a.to && b.to == b.from + 1; }

std::vector<Value> JointLines(const CartTemplate& t) {
  std::vector<Value> lines;
  const auto& joints = t.joints;
  for (size_t i = 0; i < joints.size();) {
    size_t end = i + 1;  // one past the run's last weld
    // With pieces P0, P1 and so on, welds 3 to 4, 4 to 5 and 5 to 6 become ["P3", "...", "P6"]. A
    // weld that goes backwards or skips a piece cannot open a run, as the reader steps up by one;
    // it stays a pair.
    if (joints[i].to == joints[i].from + 1)
      while (end < joints.size() && Follows(joints[end - 1], joints[end])) ++end;
    const std::string& from = t.pieces[joints[i].from].name;
    if (end - i >= 2) {
      lines.push_back(Value(Value::Array{from, Value(kJointRun), t.pieces[joints[end - 1].to].name}));
      i = end;
    } else {
      lines.push_back(Value(Value::Array{from, t.pieces[joints[i].to].name}));
      ++i;
    }
  }
  return lines;
}

void AddList(std::string& out, const std::vector<Value>& lines) {
  out += "[\n";
  for (size_t i = 0; i < lines.size(); ++i)
    out += "  " + Line(lines[i]) + (i + 1 < lines.size() ? ",\n" : "\n");
  out += " ]";
}

}  // namespace

std::string CompactTemplate(const Value& value, std::string_view file) {
  const CartTemplate t = CartTemplate::FromJson(value, file);
  std::string out = "{\n";
  const auto& members = value.AsObject();
  for (size_t m = 0; m < members.size(); ++m) {
    const auto& [key, member] = members[m];
    out += " " + engine::json::Dump(Value(key)) + ": ";
    // Built from t, so keys that the reader ignores inside a piece are not carried over.
    if (key == "pieces")
      AddList(out, PieceLines(t));
    else if (key == "joints")
      AddList(out, JointLines(t));
    else
      out += Line(member);
    out += m + 1 < members.size() ? ",\n" : "\n";
  }
  out += "}\n";
  const std::string difference =
      TemplateDifference(t, CartTemplate::FromJson(engine::json::Parse(out), file));
  if (!difference.empty())
    throw engine::assets::AssetError("The compact form of " + std::string(file) + " differs in " +
                                     difference);
  return out;
}

// Sizes are compared before the loops index both lists. Joints are compared in order, so the same
// welds listed differently count as a difference.
std::string TemplateDifference(const CartTemplate& a, const CartTemplate& b) {
  if (a.name != b.name) return "name";
  if (!Same(a.thrust, b.thrust)) return "thrust";
  if (a.isHard != b.isHard) return "isHard";
  if (!Same(a.agressive, b.agressive)) return "agressive";
  if (const char* field = PieceDifference(a.segment, b.segment)) return "segment." + std::string(field);
  if (a.pieces.size() != b.pieces.size()) return "the number of pieces";
  for (size_t i = 0; i < a.pieces.size(); ++i) {
    const PieceDef &p = a.pieces[i], &q = b.pieces[i];
    const std::string where = "pieces[" + std::to_string(i) + "] (" + p.name + ")";
    if (p.name != q.name) return where + ": name";
    if (!Same(p.position, q.position)) return where + ": position";
    if (const char* field = PieceDifference(p, q)) return where + ": " + field;
  }
  if (a.joints.size() != b.joints.size()) return "the number of joints";
  for (size_t i = 0; i < a.joints.size(); ++i)
    if (a.joints[i].from != b.joints[i].from || a.joints[i].to != b.joints[i].to)
      return "joints[" + std::to_string(i) + "]";
  return {};
}

}  // namespace battle::carts
