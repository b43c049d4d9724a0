#pragma once

#include <string_view>

#include "engine/widgets/label.h"

namespace tavrinel {

/// The panel that shows a text to share, and copies it to the clipboard.
class ShareSheet : public Component {
 public:
  Ref<Label> title_label, subject_label, text_label;
  /// Says that the text has been copied.
  Ref<Object> copied;

  void Open(std::string_view title, std::string_view subject, std::string_view text);
  void Copy();
};

}  // namespace tavrinel
