/*
 * Appends a row to the flat list for each language key that has text in Glosa, and adds nothing
 * when Glosa is not available.
 */
#include "carbon/items/LanguageKeys.h"
#include "frame/GlosaStrings.h"
#include "frame/PluginResourceScope.h"
#include "model/lists/ZEKList.h"

void ZEKList::FillLanguageList() {
  if (!ZEKSpace::IsGlosaAvailable()) return;
  for (const char* key : kLanguageKeys) {
    ZEKSpace::GlosaString glosa;
    ZEKSpace::MakeGlosaString(glosa, key, OwnPluginRef());
    ZEKString text;
    ZEKSpace::GlosaStringToZEKString(glosa.Get(), text);
    // A key without text gets no row, so a row's index need not match the key's position in
    // kLanguageKeys.
    if (text.IsEmpty()) continue;
    // Entries keep id 0; they join at the running count.
    if (ZEKEntry* entry = InsertEntry(Count())) entry->SetText(text);
  }
}
