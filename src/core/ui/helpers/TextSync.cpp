/*
 * While either label is unassigned, each Update logs a warning and copies nothing.
 */
#include "core/ui/helpers/TextSync.h"

#include "engine/base/Log.h"

namespace core::ui::helpers {

void TextSync::Update(float) {
  if (!uiText || !tmpText) {
    engine::base::Log::Warning("TextSync: assign both the source and the target label");
    return;
  }
  tmpText->text = uiText->text;
}

}  // namespace core::ui::helpers
