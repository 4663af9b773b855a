#include "engine/PoCatalog.h"

#include <gettext-po.h>

#include <fmt/format.h>
#include <csetjmp>
#include <cstdlib>

namespace engine {
namespace {

// The library reports through C callbacks and a fatal report must not return, so the reader
// keeps its state here and leaves a fatal report by longjmp (nothing with a destructor lives
// between setjmp and the library's frames).
thread_local std::vector<std::string>* t_problems = nullptr;
thread_local std::jmp_buf* t_fatal = nullptr;

void Report(int severity, const char* filename, size_t lineno, const char* text) {
  if (t_problems != nullptr) {
    const std::string where = filename == nullptr                 ? std::string("po")
                              : lineno == static_cast<size_t>(-1) ? std::string(filename)
                                                                  : fmt::format("{}:{}", filename, lineno);
    std::string line = fmt::format("{}: {}", where, text != nullptr ? text : "");
    while (!line.empty() && line.back() == '\n') line.pop_back();
    t_problems->push_back(std::move(line));
  }
  if (severity == PO_SEVERITY_FATAL_ERROR && t_fatal != nullptr) std::longjmp(*t_fatal, 1);
}

void OnError(int severity, po_message_t, const char* filename, size_t lineno, size_t, int, const char* text) {
  Report(severity, filename, lineno, text);
}

void OnError2(int severity, po_message_t, const char* filename1, size_t lineno1, size_t, int, const char* text1,
              po_message_t, const char*, size_t, size_t, int, const char* text2) {
  const std::string both = fmt::format("{} {}", text1 != nullptr ? text1 : "", text2 != nullptr ? text2 : "");
  Report(severity, filename1, lineno1, both.c_str());
}

const po_xerror_handler kHandler{&OnError, &OnError2};

std::string HeaderLanguage(po_file_t file) {
  // A fresh copy, though declared const: the library never frees it (the leak checker shows it).
  char* header = const_cast<char*>(po_file_domain_header(file, nullptr));
  if (header == nullptr) return {};
  char* value = po_header_field(header, "Language");
  std::string language = value != nullptr ? value : "";
  std::free(value);
  std::free(header);
  return language;
}

// A fatal error of the library jumps back here and reads as no file. No local changes between
// setjmp and the jump, so none can be clobbered by it.
po_file_t ReadGuarded(const char* name) {
  std::jmp_buf fatal;
  t_fatal = &fatal;
  if (setjmp(fatal) != 0) return nullptr;
  return po_file_read(name, &kHandler);
}

}  // namespace

// GCC marks an address-sanitized build with a macro; clang 14 only answers __has_feature.
#if defined(__SANITIZE_ADDRESS__)
#define SHELFTRIO_LEAK_CHECKED 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define SHELFTRIO_LEAK_CHECKED 1
#endif
#endif

#if defined(SHELFTRIO_LEAK_CHECKED)
// The library's PO reader keeps allocations of every file it reads that no call of its interface
// frees: not ours to report, and no build with the leak checker passes without this.
extern "C" const char* __lsan_default_suppressions() { return "leak:libgettextpo_xmalloc\n"; }
#endif

PoRead ReadPoFile(const std::filesystem::path& path) {
  PoRead result;
  std::error_code ec;
  if (!std::filesystem::is_regular_file(path, ec)) {
    result.problems.push_back(fmt::format("{}: no such file", path.string()));
    return result;
  }
  const std::string name = path.string();
  t_problems = &result.problems;
  po_file_t file = ReadGuarded(name.c_str());
  t_problems = nullptr;
  t_fatal = nullptr;
  if (file == nullptr) return result;

  PoCatalog catalog;
  catalog.language = HeaderLanguage(file);
  if (catalog.language.empty()) catalog.language = path.stem().string();
  po_message_iterator_t it = po_message_iterator(file, nullptr);
  while (po_message_t message = po_next_message(it)) {
    const char* context = po_message_msgctxt(message);
    const char* id = po_message_msgid(message);
    if (po_message_is_obsolete(message) || id == nullptr || *id == '\0') continue;  // header, dropped terms
    if (context == nullptr || *context == '\0') {
      result.problems.push_back(fmt::format("{}: the entry \"{}\" has no term (msgctxt)", name, id));
      continue;
    }
    const char* text = po_message_msgstr(message);
    catalog.entries.push_back({context, id, text != nullptr ? text : "", po_message_is_fuzzy(message) != 0});
  }
  po_message_iterator_free(it);
  po_file_free(file);
  result.catalog = std::move(catalog);
  return result;
}

}  // namespace engine
