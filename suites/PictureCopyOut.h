// How the item and entry suites read a picture's id and name out to a plug-in.
#pragma once

#include <cstdint>

namespace ZEKSpace {

// Reads through the handle's getter into locals and writes each out only once the read
// succeeded; either out pointer may be null.
template <typename Target>
void CopyPictureOut(Target& target, void (Target::*get)(int32_t&, const char*&), int32_t* id,
                    const char** name) {
  int32_t picture = 0;
  const char* pictureName = nullptr;
  (target.*get)(picture, pictureName);
  if (id != nullptr) *id = picture;
  if (name != nullptr) *name = pictureName;
}

// As CopyPictureOut, with each out pointer set to 0 first: a read that fails leaves zeroes.
template <typename Target>
void ZeroThenCopyPictureOut(Target& target, void (Target::*get)(int32_t&, const char*&),
                            int32_t* id, const char** name) {
  if (id != nullptr) *id = 0;
  if (name != nullptr) *name = nullptr;
  CopyPictureOut(target, get, id, name);
}

// The id alone, for the older tables.
template <typename Target>
int32_t PictureIDOf(Target& target, void (Target::*get)(int32_t&, const char*&)) {
  int32_t id = 0;
  CopyPictureOut(target, get, &id, nullptr);
  return id;
}

}  // namespace ZEKSpace

// The entries of one picture state (Prefix: empty, Selected or Disabled) of suite ZEK<Suite>,
// whose handles ZEK<Suite>Ref reach a <Suite>RefTarget through <Suite>Of: by id and name (read
// out through copyOut, one of the two above), by id alone (the older tables), and by icon.
#define ZEK_ENTRY_PICTURE_ENTRIES(Suite, Prefix, copyOut)                                          \
  void ZEK##Suite##Suite_Set##Prefix##PictureID(ZEK##Suite##Ref entry, int32_t id,                 \
                                                const char* name) {                                \
    ZEK_HANDLE_VOID(::ZEKSpace::Suite##RefTarget& target = ::ZEKSpace::Suite##Of(entry);           \
                    target.Set##Prefix##PictureID(id, ::ZEKSpace::PluginText(name).Get()));        \
  }                                                                                                \
  void ZEK##Suite##Suite_Get##Prefix##PictureID(ZEK##Suite##Ref entry, int32_t* id,                \
                                                const char** name) {                               \
    ZEK_HANDLE_VOID(::ZEKSpace::copyOut(::ZEKSpace::Suite##Of(entry),                              \
                                        &::ZEKSpace::Suite##RefTarget::Get##Prefix##PictureID, id, \
                                        name));                                                    \
  }                                                                                                \
  void ZEK##Suite##Suite_Set##Prefix##PictureIDOnly(ZEK##Suite##Ref entry, int32_t id) {           \
    ZEK_HANDLE_VOID(::ZEKSpace::Suite##Of(entry).Set##Prefix##PictureID(id, nullptr));             \
  }                                                                                                \
  int32_t ZEK##Suite##Suite_Get##Prefix##PictureIDOnly(ZEK##Suite##Ref entry) {                    \
    ZEK_HANDLE_RESULT(                                                                             \
        Suite, Get##Prefix##PictureIDOnly,                                                         \
        ::ZEKSpace::PictureIDOf(::ZEKSpace::Suite##Of(entry),                                      \
                                &::ZEKSpace::Suite##RefTarget::Get##Prefix##PictureID));           \
  }                                                                                                \
  void ZEK##Suite##Suite_Set##Prefix##PictureIcon(ZEK##Suite##Ref entry, ZEKIconRef icon) {        \
    ZEK_HANDLE_VOID(::ZEKSpace::Suite##RefTarget& target = ::ZEKSpace::Suite##Of(entry);           \
                    target.Set##Prefix##PictureIcon(                                               \
                        ::ZEKSpace::VerifyIconRefOrNull<::ZEKSpace::IconHandle>(icon)));           \
  }                                                                                                \
  ZEKIconRef ZEK##Suite##Suite_Get##Prefix##PictureIcon(ZEK##Suite##Ref entry) {                   \
    ZEK_HANDLE_RESULT(Suite, Get##Prefix##PictureIcon,                                             \
                      ::ZEKSpace::Suite##Of(entry).Get##Prefix##PictureIcon());                    \
  }
