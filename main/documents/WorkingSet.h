#pragma once
// The lines of one open document, private to its editor window: kept in entry
// order, flagged as stored, new or changed, normalised when the user posts
// them, and summed into the totals block (computeTotals). Nothing here touches the database;
// loading and saving are the document store's.
#include "main/data/DocumentLine.h"

#include <QList>

namespace ostrivo {

class WorkingSet {
public:
    const QList<DocumentLine> &lines() const { return m_lines; }
    int size() const { return int(m_lines.size()); }
    bool isEmpty() const { return m_lines.isEmpty(); }
    const DocumentLine &at(int index) const { return m_lines.at(index); }

    // While off, posting neither flags nor normalises: the program fills rows.
    bool eventsLive() const { return m_eventsLive; }
    void setEventsLive(bool live) { m_eventsLive = live; }

    // Posts a new row at the end; returns its index. With events live the row is
    // flagged new and its texts are normalised.
    int append(DocumentLine line);
    // Posts a change to an existing row: with events live a stored row becomes
    // changed (a new one stays new) and the texts are normalised.
    void update(int index, DocumentLine line);
    void remove(int index);
    void clear();

    // The stored lines of a document: flags 0, values as stored.
    void load(const QList<DocumentLine> &stored);
    // Every row becomes a new line never stored (a copied quotation).
    void markAllNew();
    // After a save wrote the row under `mrid`.
    void markStored(int index, int mrid);
    // Whether any row has a flag other than stored.
    bool anyChanged() const;

private:
    void post(DocumentLine &line, bool inserting) const;

    QList<DocumentLine> m_lines;
    int m_nextRid = 1;
    bool m_eventsLive = false;
};

} // namespace ostrivo
