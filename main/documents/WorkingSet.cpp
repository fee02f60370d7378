/*
 * Holds the lines of one document in entry order. Each row gets an RID from a counter that load
 * and clear never reset, so RIDs stay unique within one set. Normalising and flagging happen in
 * post, and only while events are live. Rows filled by the program keep the values they were
 * given.
 */
#include "main/documents/WorkingSet.h"

#include "shared/text/TrText.h"

namespace ostrivo {

void WorkingSet::post(DocumentLine &line, bool inserting) const
{
    if (!m_eventsLive)
        return;
    // The row's flag moves on according to whether it is being inserted or changed.
    line.RSTS = line.RSTS.afterPost(inserting);
    // Text fields are trimmed and upper-cased under Turkish rules; for example, " ilk " becomes
    // "İLK".
    line.CINSI = TrUpperCase(line.CINSI.trimmed());
    line.MARKA = TrUpperCase(line.MARKA.trimmed());
    line.RENK = TrUpperCase(line.RENK.trimmed());
}

int WorkingSet::append(DocumentLine line)
{
    post(line, true);
    line.RID = m_nextRid++;
    m_lines.append(std::move(line));
    return size() - 1;
}

void WorkingSet::update(int index, DocumentLine line)
{
    if (index < 0 || index >= size())
        return;
    post(line, false);
    // An update keeps the row's existing RID, whatever RID the caller passed in.
    line.RID = m_lines.at(index).RID;
    m_lines[index] = std::move(line);
}

void WorkingSet::remove(int index)
{
    if (index >= 0 && index < size())
        m_lines.removeAt(index);
}

void WorkingSet::clear()
{
    m_lines.clear();
}

void WorkingSet::load(const QList<DocumentLine> &stored)
{
    m_lines.clear();
    m_lines.reserve(stored.size());
    for (DocumentLine line : stored) {
        // Loaded rows are marked as stored whether or not events are live.
        line.RSTS = LineFlag::Stored;
        line.RID = m_nextRid++;
        m_lines.append(std::move(line));
    }
}

void WorkingSet::markAllNew()
{
    for (DocumentLine &line : m_lines) {
        line.RSTS = LineFlag::New;
        line.MRID = -1;
    }
}

void WorkingSet::markStored(int index, int mrid)
{
    if (index < 0 || index >= size())
        return;
    m_lines[index].MRID = mrid;
    m_lines[index].RSTS = LineFlag::Stored;
}

bool WorkingSet::anyChanged() const
{
    for (const DocumentLine &line : m_lines)
        if (line.RSTS.code() != LineFlag::Stored)
            return true;
    return false;
}

} // namespace ostrivo
