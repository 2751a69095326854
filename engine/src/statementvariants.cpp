/*
 * Tries each variant in order through the caller's callback, stopping when a try says it is
 * enough. It remembers the first schema refusal and the connection that gave it. When nothing
 * prepared and no stop is seen, it asks ClosestAlternative which variant fits that database,
 * bridges that variant's missing parts with views and tries it once more. The result carries the
 * refusal, the lacking parts and any later prepare failure.
 */
#include "statementvariants.h"

StatementFailure ReadVariants(const std::vector<const StatementReads *> &variants,
                              const std::function<VariantTry(size_t variant)> &tryVariant,
                              const std::atomic<bool> *stopFlag)
{
    const auto stopped = [&] { return stopFlag && stopFlag->load(); };
    bool prepared = false;
    int refused = 0; // why SQLite refused them: tables or columns are not there
    sqlite3 *refusing = nullptr;
    for (size_t i = 0; i < variants.size(); ++i) {
        const VariantTry tried = tryVariant(i);
        prepared = prepared || tried.prepared;
        // Only the first schema refusal is kept, and it must come from a real connection, because
        // the bridge is built on that connection.
        if (!tried.prepared && tried.db && IsSchemaError(tried.refused.error) && !refused) {
            refused = tried.refused.error;
            refusing = tried.db;
        }
        if (tried.enough)
            break;
    }
    StatementFailure failure;
    // There is nothing to tell when a variant prepared, when no refusal was about the schema, or
    // when a stop was seen.
    if (prepared || !refused || stopped())
        return failure;
    Lacking lacking;
    const int chosen = ClosestAlternative(refusing, variants, lacking);
    failure = {refused, lacking.names};
    if (chosen >= 0 && BridgeSchema(refusing, *variants[size_t(chosen)])) {
        const VariantTry bridged = tryVariant(size_t(chosen));
        if (!bridged.prepared && !stopped())
            AddFailure(failure, bridged.refused);
    }
    return failure;
}
