#include "engine/backend/Zip.h"

#include "engine/backend/Handle.h"

#include <zip.h>

#include <array>

namespace engine {
namespace {

class Archive : public ZipReader {
public:
    explicit Archive(zip_t* zip) : zip_(zip) {}

    std::vector<std::string> names() const override {
        std::vector<std::string> names;
        for (zip_int64_t i = 0; i < zip_get_num_entries(zip_.get(), 0); ++i) {
            if (const char* name = zip_get_name(zip_.get(), i, 0)) {
                names.emplace_back(name);
            }
        }
        return names;
    }

    std::optional<std::string> read(const std::string& name) const override {
        const Handle<zip_file_t, zip_fclose> file(zip_fopen(zip_.get(), name.c_str(), 0));
        if (!file) {
            return std::nullopt;
        }
        // To the end, not to the stated size: only there is the checksum tested.
        std::string bytes;
        std::array<char, 65536> block{};
        zip_int64_t count = 0;
        while ((count = zip_fread(file.get(), block.data(), block.size())) > 0) {
            bytes.append(block.data(), count);
        }
        return count == 0 ? std::optional(std::move(bytes)) : std::nullopt;
    }

private:
    Handle<zip_t, zip_discard> zip_;
};

} // namespace

std::unique_ptr<ZipReader> readZip(std::string_view bytes) {
    zip_source_t* source = bytes.empty() ? nullptr : zip_source_buffer_create(bytes.data(), bytes.size(), 0, nullptr);
    zip_t* zip = source ? zip_open_from_source(source, ZIP_RDONLY, nullptr) : nullptr;
    if (!zip) {
        zip_source_free(source);
        return nullptr;
    }
    return std::make_unique<Archive>(zip);
}

} // namespace engine
