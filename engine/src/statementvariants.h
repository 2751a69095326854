#pragma once

#include "idbprocessor.h"
#include "schemabridge.h"

#include <atomic>
#include <functional>
#include <vector>

struct sqlite3;

// What trying one variant of a statement as it is written gave.
struct VariantTry
{
    sqlite3 *db = nullptr;    // the connection it was tried on; null when there was none
    bool prepared = false;    // SQLite prepared it
    bool enough = false;      // no later variant needs trying
    StatementFailure refused; // when it did not prepare: why (the reader's prepare failure)
};

// Reads a statement written in variants for the schemas of one database
// (one variant alone is a statement of one schema): tries each as written,
// in order, until one is enough. When none prepared and a database refused
// one for a table or column it lacks, the variant its database fits best
// (ClosestAlternative) is tried once more through the schema bridge, for
// what the database holds. Returns what is to be told of it: that refusal
// with every part the database lacks of the variant read so (of the
// closest, when none can be read), and why that read did not prepare
// either. After a stop (a try that sees it says it is enough) nothing more
// is tried or told.
StatementFailure ReadVariants(const std::vector<const StatementReads *> &variants,
                              const std::function<VariantTry(size_t variant)> &tryVariant,
                              const std::atomic<bool> *stopFlag);
