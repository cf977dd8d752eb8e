/*
 * Turns an index and the source files it names into the flat lines of a knowledge base. Reading
 * comes first: it gathers the main lines and named blocks of the listed files into shared sources.
 * Expansion then walks the main items in order, writes one line per key and copies in blocks where
 * they are used, so a block may be defined after its use or in another file. Faults are collected,
 * not thrown, and the work goes on past them; a caller must look at the errors before using the
 * lines.
 */
#include "tools/kb_source.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <map>
#include <optional>
#include <string_view>

namespace lormika::tools {

namespace {

constexpr std::string_view kHeaderWord = "header ";

// One line of a source file that gives lines of the knowledge base: a
// knowledge line, or a block's use.
struct Item {
  // Counted within its own block or file; expansion adds the shift of the place where the block is
  // used.
  int depth = 0;
  bool use = false;
  std::string blockName;          // a use
  std::vector<std::string> keys;  // a knowledge line: one or more keys
  // Keeps the "^", so a key and this text joined give a whole line again.
  std::string rest;               // a knowledge line: from the key's "^" on
  SourcePlace place;
};

struct Block {
  std::vector<Item> items;
  SourcePlace place;
  // Set during expansion, so a block named only inside another unused block stays false and is
  // warned of too.
  bool used = false;
};

// The map keeps its elements in place as blocks are added, so the reader can hold a pointer to one
// block's items.
struct Sources {
  std::vector<Item> mainItems;
  std::map<std::string, Block, std::less<>> blocks;
};

// Nothing when the file cannot be opened; an empty file gives an empty list. Binary mode leaves
// line ends as they are, so LF and CRLF files read alike.
std::optional<std::vector<std::string>> readLines(const std::filesystem::path& file) {
  std::ifstream input(file, std::ios::binary);
  if (!input) return std::nullopt;
  std::string text{std::istreambuf_iterator<char>(input), std::istreambuf_iterator<char>()};
  // A UTF-8 byte order mark would otherwise become part of the first line and hide its "#", "=" or
  // "header ".
  if (text.rfind("\xEF\xBB\xBF", 0) == 0) text.erase(0, 3);
  std::vector<std::string> lines;
  std::size_t from = 0;
  // A newline at the very end adds no empty line, but blank lines between others are kept, so an
  // index plus one is the line number in the file.
  while (from < text.size()) {
    std::size_t end = text.find('\n', from);
    if (end == std::string::npos) end = text.size();
    std::string line = text.substr(from, end - from);
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines.push_back(std::move(line));
    from = end + 1;
  }
  return lines;
}

bool isBlank(std::string_view line) { return line.find_first_not_of(' ') == std::string_view::npos; }

// Cuts spaces only; a tab stays part of the text.
std::string_view trimmed(std::string_view text) {
  const std::size_t first = text.find_first_not_of(' ');
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

bool validName(std::string_view name) {
  return !name.empty() && name.find_first_of(" ^;_@|") == std::string_view::npos;
}

class Reader {
 public:
  Reader(Sources& sources, BuiltKnowledge& built) : sources_(sources), built_(built) {}

  // Reads the file that the index names at `listed`.
  void readFile(const std::filesystem::path& file, const SourcePlace& listed) {
    const auto lines = readLines(file);
    if (!lines) {
      built_.errors.push_back({listed, "cannot read " + file.string()});
      return;
    }
    // Lines go to the main items until the first "=" line, and from there to the block named last:
    // a file cannot return to main lines after a block.
    std::vector<Item>* items = &sources_.mainItems;
    int previousDepth = -1;  // a topic file starts with a main line
    for (std::size_t i = 0; i < lines->size(); ++i) {
      const std::string_view line = (*lines)[i];
      const SourcePlace place{file, static_cast<int>(i) + 1};
      // Skipped lines leave the depth alone, so comments and blanks may stand between a line and
      // its follow-ups.
      if (line.empty() || line.front() == '#' || isBlank(line)) continue;
      if (line.front() == '=') {
        items = startBlock(trimmed(line.substr(1)), place);
        previousDepth = 0;  // a block starts with a follow-up of depth 1
        continue;
      }
      std::optional<Item> item = parseItem(line, place);
      if (!item) continue;
      // Depth may grow by one at a time but fall by any amount: after depth 1, a line of depth 2,
      // 1 or 0 passes and one of depth 3 does not. A rejected line does not change the depth, so
      // its own follow-ups may be reported as well.
      if (item->depth > previousDepth + 1) {
        error(place, "a line of depth " + std::to_string(item->depth) + " follows " +
                         (previousDepth < 0 ? std::string("no line")
                                            : "one of depth " + std::to_string(previousDepth)));
        continue;
      }
      if (item->depth == 0 && items != &sources_.mainItems) {
        error(place, "a block's lines are follow-ups: a main line cannot stand in one");
        continue;
      }
      if (item->use && item->depth == 0) {
        error(place, "a block is used under a line: \"_+" + item->blockName + "\" at least");
        continue;
      }
      previousDepth = item->depth;
      items->push_back(std::move(*item));
    }
  }

 private:
  // Never null: after a bad or repeated name the lines that follow go to a list nobody expands,
  // which still lets their own faults be found.
  std::vector<Item>* startBlock(std::string_view name, const SourcePlace& place) {
    if (!validName(name)) {
      error(place, "a block's name is one word without \"^;_@|\"");
      return &discarded_;
    }
    // A repeated name leaves the first definition untouched, and the message points to it.
    const auto [found, added] = sources_.blocks.try_emplace(std::string(name), Block{{}, place});
    if (!added) {
      error(place, "block " + std::string(name) + " is already defined at " + describe(found->second.place));
      return &discarded_;
    }
    return &found->second.items;
  }

  std::optional<Item> parseItem(std::string_view line, const SourcePlace& place) {
    Item item;
    item.place = place;
    // A line of underscores alone has no other character to find; the minimum makes its depth the
    // line's length and its body empty, which then fails for want of a "^".
    item.depth = static_cast<int>(std::min(line.find_first_not_of('_'), line.size()));
    const std::string_view body = line.substr(static_cast<std::size_t>(item.depth));
    if (!body.empty() && body.front() == '+') {
      item.use = true;
      item.blockName = trimmed(body.substr(1));
      if (!validName(item.blockName)) {
        error(place, "a block's name is one word without \"^;_@|\"");
        return std::nullopt;
      }
      return item;
    }
    // As the program reads it, the key ends at the first "^" that is not
    // the line's first character.
    const std::size_t caret = body.find('^', item.depth == 0 ? 1 : 0);
    if (caret == std::string_view::npos) {
      error(place, "no \"^\" after the key");
      return std::nullopt;
    }
    const std::string_view keys = body.substr(0, caret);
    // Splits at each "|": "A|B^text" gives the keys "A" and "B" with the rest "^text". Spaces stay
    // in the keys, and a bar at either end or two together make an empty key, which rejects the
    // whole line.
    for (std::size_t from = 0;;) {
      const std::size_t bar = keys.find('|', from);
      const std::string_view key = keys.substr(from, bar == std::string_view::npos ? bar : bar - from);
      if (key.empty()) {
        error(place, "empty key");
        return std::nullopt;
      }
      item.keys.emplace_back(key);
      if (bar == std::string_view::npos) break;
      from = bar + 1;
    }
    item.rest = body.substr(caret);
    return item;
  }

  void error(const SourcePlace& place, std::string message) {
    built_.errors.push_back({place, std::move(message)});
  }

  Sources& sources_;
  BuiltKnowledge& built_;
  std::vector<Item> discarded_;  // the lines of a block whose definition failed
};

// The end of the follow-ups of items[at]: the first later item no deeper.
std::size_t endOfFollowUps(const std::vector<Item>& items, std::size_t at) {
  // Depths alone mark the tree: with depths 0, 1, 2, 1, 0 the follow-ups of the first item end at
  // index 4.
  std::size_t end = at + 1;
  while (end < items.size() && items[end].depth > items[at].depth) ++end;
  return end;
}

class Expander {
 public:
  Expander(Sources& sources, BuiltKnowledge& built) : sources_(sources), built_(built) {}

  // Writes items[begin, end) with their depth raised by `shift`.
  void expand(const std::vector<Item>& items, std::size_t begin, std::size_t end, int shift) {
    // Each step covers an item and all its follow-ups, then jumps past them.
    for (std::size_t at = begin; at < end;) {
      const Item& item = items[at];
      const std::size_t followUpsEnd = endOfFollowUps(items, at);
      if (item.use) {
        if (followUpsEnd != at + 1)
          error(items[at + 1].place, "a block's use takes no follow-ups: they go into the block");
        expandUse(item, shift);
      } else {
        // The follow-ups are written again under every key, so counts multiply: a line of two keys
        // with one follow-up of three keys gives 2 + 2 * 3 = 8 lines.
        for (const std::string& key : item.keys) {
          built_.lines.push_back(std::string(static_cast<std::size_t>(item.depth + shift), '_') + key +
                                 item.rest);
          // Lines and places grow together, so the same index finds a line and its source.
          built_.places.push_back(item.place);
          expand(items, at + 1, followUpsEnd, shift);
        }
      }
      at = followUpsEnd;
    }
  }

 private:
  void expandUse(const Item& use, int shift) {
    const auto found = sources_.blocks.find(use.blockName);
    if (found == sources_.blocks.end()) {
      error(use.place, "unknown block " + use.blockName);
      return;
    }
    // Only blocks still open count: using a block twice side by side is allowed, while a chain
    // such as a > b > a would recurse without end.
    if (std::find(inUse_.begin(), inUse_.end(), use.blockName) != inUse_.end()) {
      std::string chain;
      for (const std::string& name : inUse_) chain += name + " > ";
      error(use.place, "block " + use.blockName + " uses itself: " + chain + use.blockName);
      return;
    }
    Block& block = found->second;
    block.used = true;
    inUse_.push_back(use.blockName);
    // A block's first level is depth 1, hence the minus one: used at depth 2 with shift 0, its
    // depth 1 lines get shift 1 and land at depth 2. A use at depth 2 inside it then passes on 1 +
    // 2 - 1 = 2.
    expand(block.items, 0, block.items.size(), shift + use.depth - 1);
    inUse_.pop_back();
  }

  void error(const SourcePlace& place, std::string message) {
    // A fault inside a block would otherwise be told once per use.
    for (const SourceProblem& known : built_.errors)
      if (known.place.file == place.file && known.place.line == place.line && known.message == message)
        return;
    built_.errors.push_back({place, std::move(message)});
  }

  Sources& sources_;
  BuiltKnowledge& built_;
  std::vector<std::string> inUse_;  // the blocks being expanded, outermost first
};

}  // namespace

std::string describe(const SourcePlace& place) {
  return place.file.string() + ':' + std::to_string(place.line);
}

BuiltKnowledge buildKnowledge(const std::filesystem::path& index) {
  BuiltKnowledge built;
  const auto indexLines = readLines(index);
  if (!indexLines) {
    built.errors.push_back({{index, 0}, "cannot read the index"});
    return built;
  }
  Sources sources;
  Reader reader(sources, built);
  std::optional<std::string> header;
  SourcePlace headerPlace{index, 0};
  for (std::size_t i = 0; i < indexLines->size(); ++i) {
    const std::string_view line = (*indexLines)[i];
    const SourcePlace place{index, static_cast<int>(i) + 1};
    if (line.empty() || line.front() == '#' || isBlank(line)) continue;
    // Tested on the untrimmed line, so spaces around the header's text are kept.
    if (line.rfind(kHeaderWord, 0) == 0) {
      if (header)
        built.errors.push_back({place, "a second header line"});
      else {
        header = line.substr(kHeaderWord.size());
        headerPlace = place;
      }
      continue;
    }
    // Names are taken relative to the index's folder, and an absolute path replaces it. A file
    // that cannot be read is reported at this index line.
    reader.readFile(index.parent_path() / trimmed(line), place);
  }
  if (!header)
    built.errors.push_back({{index, 0}, "no \"header TEXT\" line for line 0 of the knowledge base"});
  built.lines.push_back(header.value_or(""));
  built.places.push_back(headerPlace);
  Expander(sources, built).expand(sources.mainItems, 0, sources.mainItems.size(), 0);
  // Must follow the expansion, which sets the flags.
  for (const auto& [name, block] : sources.blocks)
    if (!block.used) built.warnings.push_back({block.place, "block " + name + " is never used"});
  return built;
}

}  // namespace lormika::tools
