#pragma once

#include "core/CsvData.h"
#include "core/Singleton.h"

/// The tables that are saved. Each is read once and kept.
class CsvManager : public Singleton<CsvManager> {
public:
    /// While one exists, saveAll() is put off to one save at its end. They nest.
    class Batch {
    public:
        Batch();
        Batch(const Batch&) = delete;
        Batch& operator=(const Batch&) = delete;
        ~Batch();
    };

    /// Never null.
    CsvData* getCsvData(std::string_view fileName);
    /// A save that fails is tried again with the next; the play scene tells the player of it.
    void saveAll();

private:
    friend Singleton;
    CsvManager();

    static void fix();
    void tellOfFailure();
    CsvData* createCsvData(const std::string& fileName);

    std::map<std::string, std::unique_ptr<CsvData>, std::less<>> tables_;
    int batches_ = 0;
    bool savePutOff_ = false;
    /// The player knows that saves fail.
    bool told_ = false;
};
