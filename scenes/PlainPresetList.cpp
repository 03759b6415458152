#include "scenes/PlainPresetList.h"

#include "scenes/SceneTextMembers.h"

#include <QString>

#include <rapidjson/reader.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <cstring>
#include <string_view>

namespace {

constexpr std::array<std::string_view, 7> kMembers = {
    "Name", "DS_Path", "HID_Path", "HID_SerialNumber", "Tilt", "Pan", "Zoom"};
constexpr int kTexts = 4; // the first four members are strings, the rest whole numbers
constexpr unsigned kAllMembers = (1u << kMembers.size()) - 1;

// The SAX events of the plain form; any other event stops the parse, and the caller falls back.
class PlainListHandler : public rapidjson::BaseReaderHandler<rapidjson::UTF8<>, PlainListHandler> {
public:
    QList<ManualPreset> presets;
    bool done = false;

    bool Default() { return false; }

    bool StartArray() {
        if (depth_ != 0 || done)
            return false;
        depth_ = 1;
        return true;
    }
    bool EndArray(rapidjson::SizeType) {
        depth_ = 0;
        done = true;
        return true;
    }
    bool StartObject() {
        if (depth_ != 1)
            return false;
        depth_ = 2;
        seen_ = 0;
        current_ = {};
        return true;
    }
    bool EndObject(rapidjson::SizeType) {
        if (seen_ != kAllMembers)
            return false;
        presets.append(std::move(current_));
        depth_ = 1;
        return true;
    }
    bool Key(const char* text, rapidjson::SizeType size, bool) {
        member_ = -1;
        const std::string_view key(text, size);
        for (int i = 0; i < int(kMembers.size()); ++i)
            if (key == kMembers[size_t(i)])
                member_ = i;
        // A repeated member would need Qt's rule for which one counts.
        return member_ < 0 || !(seen_ & (1u << member_));
    }
    bool String(const char* text, rapidjson::SizeType size, bool) {
        if (depth_ != 2 || member_ >= kTexts)
            return false;
        if (member_ >= 0) {
            // The parser writes a lone "\udc00" escape as bytes that are not UTF-8; Qt keeps
            // the lone surrogate, which QString::fromUtf8 would not.
            const QByteArrayView bytes(text, qsizetype(size));
            if (!bytes.isValidUtf8())
                return false;
            *texts()[size_t(member_)] = withoutLeadingByteOrderMarks(QString::fromUtf8(bytes));
            seen_ |= 1u << member_;
        }
        return true;
    }
    // Only whole numbers as written (no fraction, no exponent) that fit in 64 bits; Qt reads
    // anything else as a double.
    bool RawNumber(const char* text, rapidjson::SizeType size, bool) {
        if (depth_ != 2 || (member_ >= 0 && member_ < kTexts))
            return false;
        const char* const end = text + size;
        if (std::find_if(text, end, [](char c) { return c == '.' || c == 'e' || c == 'E'; }) != end)
            return false;
        qint64 value = 0;
        const auto [last, fault] = std::from_chars(text, end, value);
        if (fault != std::errc() || last != end)
            return false;
        if (member_ >= 0) {
            *numbers()[size_t(member_ - kTexts)] = value;
            seen_ |= 1u << member_;
        }
        return true;
    }

private:
    std::array<QString*, kTexts> texts() {
        return {&current_.Name, &current_.DS_Path, &current_.HID_Path, &current_.HID_SerialNumber};
    }
    std::array<qint64*, 3> numbers() { return {&current_.Tilt, &current_.Pan, &current_.Zoom}; }

    int depth_ = 0;
    int member_ = -1;
    unsigned seen_ = 0;
    ManualPreset current_{};
};

} // namespace

namespace scenes {

std::optional<QList<ManualPreset>> readPlainSceneList(QByteArrayView json) {
    // The text is read in place in a copy: the parser's own string stack trips the
    // undefined-behaviour checker on its first use. The copy ends at a zero byte, so text that
    // holds one is left to Qt (it is never plain JSON anyway). Qt's check of the encoding is
    // quicker than the parser's own.
    if (json.isEmpty() || std::memchr(json.data(), '\0', size_t(json.size())) != nullptr ||
        !json.isValidUtf8())
        return std::nullopt;
    QByteArray text(json.data(), json.size());
    rapidjson::InsituStringStream stream(text.data());
    PlainListHandler handler;
    rapidjson::Reader reader;
    constexpr unsigned kFlags = rapidjson::kParseInsituFlag | rapidjson::kParseNumbersAsStringsFlag;
    if (reader.Parse<kFlags>(stream, handler).IsError() || !handler.done)
        return std::nullopt;
    return std::move(handler.presets);
}

} // namespace scenes
