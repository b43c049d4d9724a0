/*
 * Fills three labels and opens the panel. The copied notice is hidden at each opening, and copying
 * takes whatever the text label then holds.
 */
#include "ui/play/share_sheet.h"

#include "engine/backend/platform.h"
#include "ui/popup.h"
#include "ui/switches.h"

namespace tavrinel {

void ShareSheet::Open(std::string_view title, std::string_view subject, std::string_view text) {
  title_label->SetText(title);
  subject_label->SetText(subject);
  text_label->SetText(text);
  copied->SetActive(false);
  ShowPanel(&object());
}

void ShareSheet::Copy() {
  PlayClick();
  platform().SetClipboard(text_label->text());
  copied->SetActive(true);
}

}  // namespace tavrinel
