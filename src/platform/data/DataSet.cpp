#include "platform/data/DataSet.h"

#include "platform/base/Exceptions.h"

#include <algorithm>

namespace platform::data {

namespace messages {
QString FieldNotFound(const QString& name) { return QStringLiteral("Campo '%1' não encontrado").arg(name); }
QString FieldRequired(const QString& name) { return QStringLiteral("Campo '%1' deve ter um valor").arg(name); }
QString InvalidValue(const QString& value, const QString& field)
{
    return QStringLiteral("'%1' não é um valor válido para o campo '%2'").arg(value, field);
}
QString FieldReadOnly(const QString& name) { return QStringLiteral("Campo '%1' não pode ser modificado").arg(name); }
QString NotEditing() { return QStringLiteral("Dataset não está em modo de edição ou inserção"); }
QString DataSetClosed() { return QStringLiteral("Operação não permitida em um dataset fechado"); }
QString DataSetOpen() { return QStringLiteral("Operação não permitida em um dataset aberto"); }
QString DataSetEmpty() { return QStringLiteral("Operação não permitida em um dataset vazio"); }
QString DataSetReadOnly() { return QStringLiteral("Não é possível modificar um dataset somente leitura"); }
QString RecordNotFound() { return QStringLiteral("Registro não encontrado"); }
} // namespace messages

namespace {

const QVariant& NullValue()
{
    static const QVariant null;
    return null;
}

QStringList SplitNames(const QString& names)
{
    QStringList r;
    for (const QString& n : names.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        QString t = n.trimmed();
        if (!t.isEmpty()) r << t;
    }
    return r;
}

// Compares a text with a key already case-folded (simple folding keeps the length), whole or
// as a prefix, without allocating.
bool MatchesFolded(QStringView text, QStringView folded, bool partial)
{
    if (partial ? text.size() < folded.size() : text.size() != folded.size()) return false;
    const QChar* a = text.data();
    const QChar* b = folded.data();
    for (qsizetype i = 0, n = folded.size(); i < n; ++i) {
        char16_t x = a[i].unicode();
        const char16_t y = b[i].unicode();
        if (x == y) continue;
        if (x < 128) {
            if (x >= u'A' && x <= u'Z') x = char16_t(x + 32);
        } else {
            x = QChar::toCaseFolded(x);
        }
        if (x != y) return false;
    }
    return true;
}

// Restores the temporary record context of a dataset when it goes out of scope.
template <typename T> class TRestore {
public:
    TRestore(T& ref) : FRef(ref), FSaved(ref) {}
    ~TRestore() { FRef = FSaved; }

private:
    T& FRef;
    T FSaved;
};

} // namespace

// Brackets a change of many records for the observers (exception-safe), leaving the cursor on a
// record that exists.
class TDataSet::TResetScope {
public:
    explicit TResetScope(TDataSet& dataset) : FDataSet(dataset) { dataset.NotifyAboutToReset(); }
    ~TResetScope()
    {
        if (FDataSet.FCurrent >= FDataSet.ViewCount()) FDataSet.FCurrent = FDataSet.ViewCount() - 1;
        FDataSet.NotifyReset();
    }

private:
    TDataSet& FDataSet;
};

struct TDataSet::TLocateKey {
    const TField* Field = nullptr;
    int DataIndex = -1;
    TFieldStorage Storage = TFieldStorage::Null;
    bool Null = false;
    QVariant Value;  // converted to the field's storage type
    QString Text;    // for text fields
    qint64 Int = 0;
    double Float = 0;
    platform::Currency Money;
};

TDataSet::TDataSet() : FFields(*this) {}

TDataSet::~TDataSet()
{
    auto observers = FObservers;
    for (TDataSetObserver* o : observers) o->DataSetDestroyed(*this);
}

template <typename F> void TDataSet::Notify(F&& f)
{
    // Inside a reset the observers read everything again at its end.
    if (FObservers.empty() || FResetDepth > 0) return;
    if (FDisableCount > 0) {
        FPendingNotify = true;
        return;
    }
    auto observers = FObservers;
    for (TDataSetObserver* o : observers) f(*o);
}

void TDataSet::AddObserver(TDataSetObserver* observer)
{
    if (observer && std::find(FObservers.begin(), FObservers.end(), observer) == FObservers.end())
        FObservers.push_back(observer);
}

void TDataSet::RemoveObserver(TDataSetObserver* observer)
{
    FObservers.erase(std::remove(FObservers.begin(), FObservers.end(), observer), FObservers.end());
}

void TDataSet::NotifyAboutToReset()
{
    if (FResetDepth == 0) Notify([&](TDataSetObserver& o) { o.DataSetAboutToReset(*this); });
    ++FResetDepth;
}

void TDataSet::NotifyReset()
{
    if (FResetDepth > 0 && --FResetDepth > 0) return;
    Notify([&](TDataSetObserver& o) { o.DataSetReset(*this); });
    Notify([&](TDataSetObserver& o) { o.ActiveRecordChanged(*this); });
}

void TDataSet::DisableControls() { ++FDisableCount; }

void TDataSet::EnableControls()
{
    if (FDisableCount == 0) return;
    if (--FDisableCount == 0 && FPendingNotify) {
        FPendingNotify = false;
        NotifyAboutToReset();
        NotifyReset();
        Notify([&](TDataSetObserver& o) { o.StateChanged(*this); });
    }
}

void TDataSet::CheckActive() const
{
    if (!Active()) throw Exception(messages::DataSetClosed());
}

void TDataSet::CheckInactive() const
{
    if (Active()) throw Exception(messages::DataSetOpen());
}

TField& TDataSet::CreateField(const QString& name, TFieldType type, int size, TFieldKind kind)
{
    CheckInactive();
    if (FFields.FindField(name)) throw Exception(QStringLiteral("Nome de campo duplicado: '%1'").arg(name));
    FFields.FItems.push_back(std::make_unique<TField>(*this, name, type, size, kind));
    return *FFields.FItems.back();
}

void TDataSet::UpdateFieldDefs()
{
    InternalInitFieldDefs();
    FFieldDefs.Updated = true;
}

// ---- field values

const QVariant& TDataSet::FieldData(const TField& field) const
{
    const bool data = field.FDataIndex >= 0;
    if (FTempData) {
        if (data) return FTempData[field.FDataIndex];
        if (field.FCalcIndex >= 0 && FTempCalc) return (*FTempCalc)[std::size_t(field.FCalcIndex)];
        return NullValue();
    }
    switch (FState) {
    case TDataSetState::dsEdit:
    case TDataSetState::dsInsert:
        if (data) return FEditData[std::size_t(field.FDataIndex)];
        if (field.FCalcIndex >= 0) return FEditCalc[std::size_t(field.FCalcIndex)];
        return NullValue();
    case TDataSetState::dsBrowse:
        if (FCurrent < 0) return NullValue();
        if (data) return FRecords[RowOf(FCurrent)].Values[std::size_t(field.FDataIndex)];
        if (field.FCalcIndex >= 0) return FCalcValues[std::size_t(field.FCalcIndex)];
        return NullValue();
    default: return NullValue();
    }
}

QVariant TDataSet::FieldOldData(const TField& field) const
{
    if (!FTempData && field.FDataIndex >= 0) {
        if (FState == TDataSetState::dsInsert) return {};
        if (FState == TDataSetState::dsEdit)
            return FRecords[RowOf(FCurrent)].Values[std::size_t(field.FDataIndex)];
    }
    return FieldData(field);
}

void TDataSet::CheckEditing(const TField& field) const
{
    if (FState != TDataSetState::dsEdit && FState != TDataSetState::dsInsert)
        throw Exception(messages::NotEditing());
    if (field.ReadOnly) throw Exception(messages::FieldReadOnly(field.DisplayName()));
}

void TDataSet::SetFieldData(TField& field, const QVariant& value)
{
    if (FState == TDataSetState::dsCalcFields) {
        if (field.FCalcIndex < 0 || !FTempCalc) throw Exception(messages::NotEditing());
        (*FTempCalc)[std::size_t(field.FCalcIndex)] = value;
        return;
    }
    if (field.FDataIndex < 0 && field.FCalcIndex < 0) throw Exception(messages::DataSetClosed());
    CheckEditing(field);
    if (field.OnValidate) {
        TRestore<TField*> r1(FValidating);
        TRestore<const QVariant*> r2(FValidatingValue);
        FValidating = &field;
        FValidatingValue = &value;
        field.OnValidate(field);
    }
    if (field.FDataIndex >= 0) {
        FEditData[std::size_t(field.FDataIndex)] = value;
        FModified = true;
        if (AutoCalcFields) CalculateFields(FEditData.data(), FEditCalc);
    } else {
        FEditCalc[std::size_t(field.FCalcIndex)] = value;
    }
    Notify([&](TDataSetObserver& o) { o.FieldChanged(*this, field); });
    if (field.OnChange) field.OnChange(field);
}

// ---- records

void TDataSet::AddRecord(std::vector<QVariant> values)
{
    values.resize(std::size_t(FFieldDefs.Count()));
    TRecord record{FNextId++, std::move(values)};
    const bool active = FState != TDataSetState::dsInactive;
    if (!active) {
        FRecords.push_back(std::move(record));
        return;
    }
    const bool visible = !FFiltered || PassesFilter(record);
    const int position = ViewCount();
    // Records read on demand are announced together when the read ends.
    const bool announce = visible && !FFetching;
    if (announce) Notify([&](TDataSetObserver& o) { o.RecordsAboutToBeInserted(*this, position, 1); });
    FRecords.push_back(std::move(record));
    if (FFiltered && visible) FView.push_back(int(FRecords.size() - 1));
    if (announce) Notify([&](TDataSetObserver& o) { o.RecordsInserted(*this, position, 1); });
}

void TDataSet::ClearRecords()
{
    if (!Active()) {
        FRecords.clear();
        FView.clear();
        return;
    }
    TResetScope reset(*this);
    FRecords.clear();
    FView.clear();
    FCurrent = -1;
    FBof = FEof = true;
    FCalcValues.assign(std::size_t(FCalcCount), QVariant());
}

// Records read on demand while a scope is open are announced to the observers as one insertion
// when the outermost scope closes (also when a read failed).
class TDataSet::TFetchScope {
public:
    explicit TFetchScope(TDataSet& dataset)
        : FDataSet(dataset), FFirst(dataset.ViewCount()), FOuter(!dataset.FFetching)
    {
        dataset.FFetching = true;
    }
    ~TFetchScope()
    {
        if (!FOuter) return;
        FDataSet.FFetching = false;
        const int first = FFirst;
        const int added = FDataSet.ViewCount() - first;
        if (added <= 0 || !FDataSet.Active()) return;
        FDataSet.Notify([&](TDataSetObserver& o) { o.RecordsAboutToBeInserted(FDataSet, first, added); });
        FDataSet.Notify([&](TDataSetObserver& o) { o.RecordsInserted(FDataSet, first, added); });
    }
    TFetchScope(const TFetchScope&) = delete;
    TFetchScope& operator=(const TFetchScope&) = delete;

private:
    TDataSet& FDataSet;
    int FFirst;
    bool FOuter;
};

// Asks the storage for up to `steps` more reads (steps <= 0: until it has no more); false when it
// had already said it has no more.
bool TDataSet::FetchMore(int steps)
{
    if (FFetchedAll) return false;
    TFetchScope scope(*this);
    for (int i = 0; steps <= 0 || i < steps; ++i)
        if (!InternalFetch()) {
            FFetchedAll = true;
            break;
        }
    return true;
}

int TDataSet::FetchRecords(int count)
{
    if (!Active() || FFetchedAll) return 0;
    TFetchScope scope(*this);
    const int before = ViewCount();
    if (count <= 0) {
        FetchMore(0);
    } else {
        while (ViewCount() - before < count)
            if (!FetchMore(1)) break;
    }
    return ViewCount() - before;
}

bool TDataSet::EnsurePosition(int position)
{
    if (position < 0) return false;
    if (position < ViewCount()) return true;
    TFetchScope scope(*this);
    while (position >= ViewCount())
        if (!FetchMore(1)) return false;
    return true;
}

void TDataSet::FetchAll()
{
    FetchMore(0);
}

bool TDataSet::PassesFilter(const TRecord& record)
{
    if (!OnFilterRecord) return true;
    TRestore<TDataSetState> r1(FState);
    TRestore<const QVariant*> r2(FTempData);
    TRestore<std::vector<QVariant>*> r3(FTempCalc);
    std::vector<QVariant> calc(static_cast<std::size_t>(FCalcCount));
    FState = TDataSetState::dsFilter;
    FTempData = record.Values.data();
    FTempCalc = &calc;
    bool accept = true;
    OnFilterRecord(*this, accept);
    return accept;
}

void TDataSet::BuildView()
{
    FView.clear();
    if (!FFiltered) return;
    FView.reserve(FRecords.size());
    for (std::size_t i = 0; i < FRecords.size(); ++i)
        if (PassesFilter(FRecords[i])) FView.push_back(int(i));
}

int TDataSet::PositionOfId(std::int64_t id)
{
    if (id == 0) return -1;
    const int count = ViewCount();
    for (int p = 0; p < count; ++p)
        if (FRecords[RowOf(p)].Id == id) return p;
    return -1;
}

void TDataSet::CalculateFields(const QVariant* data, std::vector<QVariant>& calc)
{
    if (FCalcCount == 0) return;
    calc.assign(std::size_t(FCalcCount), QVariant());
    TRestore<TDataSetState> r1(FState);
    TRestore<const QVariant*> r2(FTempData);
    TRestore<std::vector<QVariant>*> r3(FTempCalc);
    FState = TDataSetState::dsCalcFields;
    FTempData = data;
    FTempCalc = &calc;
    for (const auto& f : FFields.FItems) {
        if (f->FFieldKind != TFieldKind::fkLookup || !f->LookupDataSet || !f->LookupDataSet->Active()) continue;
        QVariantList keys;
        for (const QString& name : SplitNames(f->KeyFields)) keys << FFields.FieldByName(name).AsVariant();
        QVariant key = keys.size() == 1 ? keys.front() : QVariant(keys);
        calc[std::size_t(f->FCalcIndex)] = f->LookupDataSet->Lookup(f->LookupKeyFields, key, f->LookupResultField);
    }
    Fire(OnCalcFields);
}

void TDataSet::CalcCurrent()
{
    if (FCalcCount == 0) return;
    if (FCurrent < 0 || FState == TDataSetState::dsInactive) {
        FCalcValues.assign(std::size_t(FCalcCount), QVariant());
        return;
    }
    CalculateFields(FRecords[RowOf(FCurrent)].Values.data(), FCalcValues);
}

void TDataSet::SetCurrent(int position)
{
    FCurrent = position;
    CalcCurrent();
    Notify([&](TDataSetObserver& o) { o.ActiveRecordChanged(*this); });
}

void TDataSet::SetState(TDataSetState state)
{
    if (FState == state) return;
    FState = state;
    Notify([&](TDataSetObserver& o) { o.StateChanged(*this); });
}

// ---- open / close

void TDataSet::BindFields()
{
    if (FFields.Count() == 0) {
        for (int i = 0; i < FFieldDefs.Count(); ++i) {
            const TFieldDef& def = FFieldDefs[i];
            FFields.FItems.push_back(std::make_unique<TField>(*this, def.Name, def.DataType, def.Size, TFieldKind::fkData));
            TField& f = *FFields.FItems.back();
            f.Required = def.Required;
            f.ReadOnly = def.ReadOnly;
            if (def.Precision > 0) f.Precision = def.Precision;
        }
        FDefaultFields = true;
    }
    int calc = 0;
    for (const auto& f : FFields.FItems) {
        f->FDataIndex = -1;
        f->FCalcIndex = -1;
        if (f->FFieldKind == TFieldKind::fkData) {
            int index = FFieldDefs.IndexOf(f->FFieldName);
            if (index < 0) throw Exception(messages::FieldNotFound(f->FFieldName));
            f->FDataIndex = index;
        } else {
            f->FCalcIndex = calc++;
        }
    }
    FCalcCount = calc;
}

void TDataSet::UnbindFields()
{
    if (FDefaultFields) {
        FFields.FItems.clear();
        FDefaultFields = false;
    }
    for (const auto& f : FFields.FItems) {
        f->FDataIndex = -1;
        f->FCalcIndex = -1;
    }
    FCalcCount = 0;
}

void TDataSet::Open()
{
    if (Active()) return;
    Fire(BeforeOpen);
    FFetchedAll = false;
    try {
        InternalOpen();
        BindFields();
    } catch (...) {
        try {
            InternalClose();
        } catch (...) {
        }
        UnbindFields();
        throw;
    }
    {
        TResetScope reset(*this);
        FState = TDataSetState::dsBrowse;
        FModified = false;
        FCalcValues.assign(std::size_t(FCalcCount), QVariant());
        try {
            BuildView();
            FCurrent = EnsurePosition(0) ? 0 : -1;
            FBof = true;
            FEof = FCurrent < 0;
            CalcCurrent();
        } catch (...) {
            // Reading the first records failed: the dataset stays closed.
            FState = TDataSetState::dsInactive;
            FCurrent = -1;
            FView.clear();
            FBof = FEof = true;
            try {
                InternalClose();
            } catch (...) {
            }
            UnbindFields();
            throw;
        }
    }
    Notify([&](TDataSetObserver& o) { o.StateChanged(*this); });
    Fire(AfterOpen);
    Fire(AfterScroll);
}

void TDataSet::Close()
{
    if (!Active()) return;
    Fire(BeforeClose);
    {
        TResetScope reset(*this);
        FState = TDataSetState::dsInactive;
        FEditData.clear();
        FEditCalc.clear();
        FModified = false;
        FInsertPosition = -1;
        FCurrent = -1;
        FView.clear();
        FBof = FEof = true;
        try {
            InternalClose();
        } catch (...) {
            UnbindFields();
            throw;
        }
        UnbindFields();
    }
    Notify([&](TDataSetObserver& o) { o.StateChanged(*this); });
    Fire(AfterClose);
}

void TDataSet::Refresh()
{
    CheckActive();
    CheckBrowseMode();
    Fire(BeforeRefresh);
    const int recNo = RecNo();
    {
        TResetScope reset(*this);
        FFetchedAll = false; // the storage may read its records again on demand
        InternalRefresh();
        BuildView();
        int position = std::max(recNo - 1, 0);
        if (!EnsurePosition(position)) position = ViewCount() - 1;
        FCurrent = position;
        FBof = FEof = ViewCount() == 0;
        CalcCurrent();
    }
    Fire(AfterRefresh);
}

// ---- cursor

bool TDataSet::IsEmpty()
{
    if (!Active()) return true;
    if (FState == TDataSetState::dsInsert) return false;
    return !EnsurePosition(0);
}

int TDataSet::RecordCount()
{
    if (!Active()) return 0;
    FetchAll();
    return ViewCount();
}

int TDataSet::RecNo() const
{
    if (!Active()) return 0;
    if (FState == TDataSetState::dsInsert) return FInsertPosition + 1;
    return FCurrent + 1;
}

void TDataSet::SetRecNo(int value)
{
    CheckActive();
    CheckBrowseMode();
    MoveBy(value - RecNo());
}

void TDataSet::CheckBrowseMode()
{
    CheckActive();
    if (FState == TDataSetState::dsEdit || FState == TDataSetState::dsInsert) {
        if (FModified)
            Post();
        else
            Cancel();
    }
}

void TDataSet::First()
{
    CheckBrowseMode();
    Fire(BeforeScroll);
    FBof = true;
    const int position = EnsurePosition(0) ? 0 : -1;
    FEof = position < 0;
    SetCurrent(position);
    Fire(AfterScroll);
}

void TDataSet::Last()
{
    CheckBrowseMode();
    Fire(BeforeScroll);
    FetchAll();
    const int count = ViewCount();
    FEof = true;
    FBof = count == 0;
    SetCurrent(count - 1);
    Fire(AfterScroll);
}

int TDataSet::MoveBy(int distance)
{
    CheckBrowseMode();
    Fire(BeforeScroll);
    int moved = 0;
    if (distance > 0 && !FEof) {
        FBof = false;
        while (moved < distance) {
            if (!EnsurePosition(FCurrent + 1)) {
                FEof = true;
                break;
            }
            ++FCurrent;
            ++moved;
        }
    } else if (distance < 0 && !FBof) {
        FEof = false;
        while (moved > distance) {
            if (FCurrent <= 0) {
                FBof = true;
                break;
            }
            --FCurrent;
            --moved;
        }
    }
    if (moved != 0) SetCurrent(FCurrent);
    Fire(AfterScroll);
    return moved;
}

// ---- bookmarks

TBookmark TDataSet::GetBookmark() const
{
    if (!Active() || FCurrent < 0 || FState == TDataSetState::dsInsert) return {};
    return TBookmark(FRecords[RowOf(FCurrent)].Id);
}

void TDataSet::GotoBookmark(const TBookmark& bookmark)
{
    CheckBrowseMode();
    Fire(BeforeScroll);
    const int position = PositionOfId(bookmark.FId);
    if (position < 0) throw Exception(messages::RecordNotFound());
    FBof = FEof = false;
    SetCurrent(position);
    Fire(AfterScroll);
}

bool TDataSet::BookmarkValid(const TBookmark& bookmark)
{
    return Active() && PositionOfId(bookmark.FId) >= 0;
}

int TDataSet::CompareBookmarks(const TBookmark& a, const TBookmark& b)
{
    if (a == b) return 0;
    if (a.IsEmpty()) return -1;
    if (b.IsEmpty()) return 1;
    return PositionOfId(a.FId) < PositionOfId(b.FId) ? -1 : 1;
}

// ---- searching

bool TDataSet::MatchRecord(const TRecord& record, const std::vector<TLocateKey>& keys, TLocateOptions options)
{
    const bool insensitive = options.testFlag(TLocateOption::loCaseInsensitive);
    const bool partial = options.testFlag(TLocateOption::loPartialKey);
    for (const TLocateKey& key : keys) {
        const QVariant& v = record.Values[std::size_t(key.DataIndex)];
        // Stored values are never null pointers: no type is null (cheaper than isNull()).
        const int type = v.typeId();
        if (key.Null) {
            if (type != QMetaType::UnknownType) return false;
            continue;
        }
        if (type == QMetaType::UnknownType) return false;
        switch (key.Storage) {
        case TFieldStorage::String: {
            const QString other = type == QMetaType::QString ? QString() : v.toString();
            const QString& s = type == QMetaType::QString ? *static_cast<const QString*>(v.constData()) : other;
            if (insensitive) {
                if (!MatchesFolded(s, key.Text, partial)) return false;
            } else if (partial ? !s.startsWith(key.Text) : s != key.Text) {
                return false;
            }
            break;
        }
        case TFieldStorage::Integer:
        case TFieldStorage::LargeInt: {
            const qint64 n = type == QMetaType::Int        ? *static_cast<const int*>(v.constData())
                             : type == QMetaType::LongLong ? *static_cast<const qint64*>(v.constData())
                                                           : v.toLongLong();
            if (n != key.Int) return false;
            break;
        }
        case TFieldStorage::Float: {
            const double d = type == QMetaType::Double ? *static_cast<const double*>(v.constData()) : v.toDouble();
            if (d != key.Float) return false;
            break;
        }
        case TFieldStorage::Currency:
            if (v.metaType() == QMetaType::fromType<platform::Currency>()) {
                if (*static_cast<const platform::Currency*>(v.constData()) != key.Money)
                    return false;
                break;
            }
            if (v != key.Value) return false;
            break;
        default:
            if (v != key.Value) return false;
        }
    }
    return true;
}

int TDataSet::FindRecord(const QString& keyFields, const QVariant& keyValues, TLocateOptions options)
{
    CheckActive();
    const QStringList names = SplitNames(keyFields);
    if (names.isEmpty()) return -1;
    QVariantList values;
    if (names.size() == 1) {
        if (keyValues.typeId() == QMetaType::QVariantList && keyValues.toList().size() == 1)
            values << keyValues.toList().front();
        else
            values << keyValues;
    } else {
        values = keyValues.toList();
        if (values.size() != names.size()) return -1;
    }
    std::vector<TLocateKey> keys;
    bool calculated = false;
    for (int i = 0; i < names.size(); ++i) {
        TLocateKey key;
        key.Field = &FFields.FieldByName(names[i]);
        key.DataIndex = key.Field->FDataIndex;
        key.Storage = key.Field->FStorage;
        calculated = calculated || key.DataIndex < 0;
        const QVariant& value = values[i];
        if (value.isNull()) {
            key.Null = true;
        } else if (key.Storage == TFieldStorage::String) {
            key.Text = value.toString();
            if (options.testFlag(TLocateOption::loCaseInsensitive)) key.Text = key.Text.toCaseFolded();
        } else {
            try {
                key.Value = key.Field->Convert(value);
            } catch (const Exception&) {
                return -1; // a value the field cannot hold matches nothing
            }
            key.Null = key.Value.isNull();
            key.Int = key.Value.toLongLong();
            key.Float = key.Value.toDouble();
            if (key.Storage == TFieldStorage::Currency) key.Money = key.Value.value<platform::Currency>();
        }
        keys.push_back(std::move(key));
    }
    // Records read by the search reach the observers once, at its end.
    TFetchScope scope(*this);
    if (!calculated) {
        int p = 0;
        do {
            for (const int count = ViewCount(); p < count; ++p)
                if (MatchRecord(FRecords[RowOf(p)], keys, options)) return p;
        } while (FetchMore(1));
        return -1;
    }
    // Some keys are calculated fields: compare each record with its calculated values after
    // the stored ones.
    for (auto& key : keys)
        if (key.DataIndex < 0) key.DataIndex = FFieldDefs.Count() + key.Field->FCalcIndex;
    for (int p = 0; EnsurePosition(p); ++p) {
        TRecord copy{0, FRecords[RowOf(p)].Values};
        std::vector<QVariant> calc;
        CalculateFields(copy.Values.data(), calc);
        calc.resize(std::size_t(FCalcCount));
        copy.Values.insert(copy.Values.end(), calc.begin(), calc.end());
        if (MatchRecord(copy, keys, options)) return p;
    }
    return -1;
}

bool TDataSet::Locate(const QString& keyFields, const QVariant& keyValues, TLocateOptions options)
{
    CheckBrowseMode();
    Fire(BeforeScroll);
    const int position = FindRecord(keyFields, keyValues, options);
    if (position < 0) return false;
    FBof = FEof = false;
    SetCurrent(position);
    Fire(AfterScroll);
    return true;
}

QVariant TDataSet::Lookup(const QString& keyFields, const QVariant& keyValues, const QString& resultFields)
{
    const int position = FindRecord(keyFields, keyValues, {});
    if (position < 0) return {};
    const QStringList names = SplitNames(resultFields);
    if (names.size() == 1) return ValueAt(position, FFields.FieldByName(names.front()));
    QVariantList result;
    for (const QString& name : names) result << ValueAt(position, FFields.FieldByName(name));
    return result;
}

QVariant TDataSet::ValueAt(int position, TField& field)
{
    if (!Active() || !EnsurePosition(position)) return {};
    const QVariant* data = FRecords[RowOf(position)].Values.data();
    if (field.FDataIndex >= 0) return data[field.FDataIndex];
    if (field.FCalcIndex < 0) return {};
    if (position == FCurrent && FState == TDataSetState::dsBrowse) return FCalcValues[std::size_t(field.FCalcIndex)];
    std::vector<QVariant> calc;
    CalculateFields(data, calc);
    return calc[std::size_t(field.FCalcIndex)];
}

QString TDataSet::DisplayTextAt(int position, TField& field)
{
    QString text;
    ReadRecordAt(position, [&] { text = field.DisplayText(); });
    return text;
}

bool TDataSet::ReadRecordAt(int position, const std::function<void()>& read)
{
    if (!Active() || !EnsurePosition(position)) return false;
    const QVariant* data = FRecords[RowOf(position)].Values.data();
    std::vector<QVariant> calc;
    if (FCalcCount > 0) {
        if (position == FCurrent && FState == TDataSetState::dsBrowse)
            calc = FCalcValues;
        else
            CalculateFields(data, calc);
    }
    TRestore<const QVariant*> r1(FTempData);
    TRestore<std::vector<QVariant>*> r2(FTempCalc);
    FTempData = data;
    FTempCalc = &calc;
    read();
    return true;
}

// ---- editing

void TDataSet::Edit()
{
    if (FState == TDataSetState::dsEdit || FState == TDataSetState::dsInsert) return;
    CheckActive();
    if (IsEmpty()) {
        Insert();
        return;
    }
    if (!CanModify()) throw Exception(messages::DataSetReadOnly());
    Fire(BeforeEdit);
    FEditData = FRecords[RowOf(FCurrent)].Values;
    FEditCalc = FCalcValues;
    FEditCalc.resize(std::size_t(FCalcCount));
    FModified = false;
    SetState(TDataSetState::dsEdit);
    Fire(AfterEdit);
}

void TDataSet::Insert() { DoInsert(false); }

void TDataSet::Append() { DoInsert(true); }

void TDataSet::DoInsert(bool append)
{
    CheckBrowseMode();
    if (!CanModify()) throw Exception(messages::DataSetReadOnly());
    Fire(BeforeInsert);
    Fire(BeforeScroll);
    if (append) FetchAll();
    FInsertPosition = append ? ViewCount() : std::max(FCurrent, 0);
    FEditData.assign(std::size_t(FFieldDefs.Count()), QVariant());
    FEditCalc.assign(std::size_t(FCalcCount), QVariant());
    SetState(TDataSetState::dsInsert);
    try {
        Fire(OnNewRecord);
    } catch (...) {
        FEditData.clear();
        FEditCalc.clear();
        FInsertPosition = -1;
        SetState(TDataSetState::dsBrowse);
        throw;
    }
    FModified = false;
    CalculateFields(FEditData.data(), FEditCalc);
    FBof = FEof = false;
    Notify([&](TDataSetObserver& o) { o.ActiveRecordChanged(*this); });
    Fire(AfterInsert);
    Fire(AfterScroll);
}

void TDataSet::Post()
{
    if (FState != TDataSetState::dsEdit && FState != TDataSetState::dsInsert) return;
    Fire(BeforePost);
    if (FState != TDataSetState::dsEdit && FState != TDataSetState::dsInsert) return;
    for (const auto& f : FFields.FItems)
        if (f->FDataIndex >= 0 && f->Required && !f->ReadOnly && FEditData[std::size_t(f->FDataIndex)].isNull())
            throw Exception(messages::FieldRequired(f->DisplayName()));
    const bool inserting = FState == TDataSetState::dsInsert;
    InternalPost(FEditData, inserting ? nullptr : &FRecords[RowOf(FCurrent)]);
    FEditData.resize(std::size_t(FFieldDefs.Count()));
    if (inserting) {
        const int position = FInsertPosition;
        std::size_t row = std::size_t(position);
        if (FFiltered)
            row = std::size_t(position) < FView.size() ? std::size_t(FView[std::size_t(position)])
                                                       : (FView.empty() ? FRecords.size() : std::size_t(FView.back()) + 1);
        row = std::min(row, FRecords.size());
        TRecord record{FNextId++, std::move(FEditData)};
        const bool visible = !FFiltered || PassesFilter(record);
        FState = TDataSetState::dsBrowse;
        if (visible) Notify([&](TDataSetObserver& o) { o.RecordsAboutToBeInserted(*this, position, 1); });
        FRecords.insert(FRecords.begin() + std::ptrdiff_t(row), std::move(record));
        if (FFiltered) {
            for (int& v : FView)
                if (v >= int(row)) ++v;
            if (visible) FView.insert(FView.begin() + position, int(row));
        }
        FCurrent = visible ? position : std::min(position, ViewCount() - 1);
        if (visible) Notify([&](TDataSetObserver& o) { o.RecordsInserted(*this, position, 1); });
    } else {
        const std::size_t row = RowOf(FCurrent);
        FRecords[row].Values = std::move(FEditData);
        FState = TDataSetState::dsBrowse;
        if (FFiltered && !PassesFilter(FRecords[row])) {
            const int position = FCurrent;
            Notify([&](TDataSetObserver& o) { o.RecordsAboutToBeRemoved(*this, position, 1); });
            FView.erase(FView.begin() + position);
            if (FCurrent >= ViewCount()) FCurrent = ViewCount() - 1;
            Notify([&](TDataSetObserver& o) { o.RecordsRemoved(*this, position, 1); });
        } else {
            const int position = FCurrent;
            Notify([&](TDataSetObserver& o) { o.RecordChanged(*this, position); });
        }
    }
    FEditData.clear();
    FEditCalc.clear();
    FModified = false;
    FInsertPosition = -1;
    FBof = FEof = ViewCount() == 0;
    CalcCurrent();
    Notify([&](TDataSetObserver& o) { o.StateChanged(*this); });
    Notify([&](TDataSetObserver& o) { o.ActiveRecordChanged(*this); });
    Fire(AfterPost);
}

void TDataSet::Cancel()
{
    if (FState != TDataSetState::dsEdit && FState != TDataSetState::dsInsert) return;
    Fire(BeforeCancel);
    FEditData.clear();
    FEditCalc.clear();
    FModified = false;
    FInsertPosition = -1;
    FBof = FEof = ViewCount() == 0;
    CalcCurrent();
    SetState(TDataSetState::dsBrowse);
    Notify([&](TDataSetObserver& o) { o.ActiveRecordChanged(*this); });
    Fire(AfterCancel);
}

void TDataSet::Delete()
{
    CheckActive();
    if (FState == TDataSetState::dsInsert) {
        Cancel();
        return;
    }
    if (IsEmpty()) throw Exception(messages::DataSetEmpty());
    if (!CanModify()) throw Exception(messages::DataSetReadOnly());
    Fire(BeforeDelete);
    Fire(BeforeScroll);
    const int position = FCurrent;
    const std::size_t row = RowOf(position);
    InternalDelete(FRecords[row]);
    FEditData.clear();
    FEditCalc.clear();
    FModified = false;
    const bool wasEditing = FState != TDataSetState::dsBrowse;
    FState = TDataSetState::dsBrowse;
    Notify([&](TDataSetObserver& o) { o.RecordsAboutToBeRemoved(*this, position, 1); });
    FRecords.erase(FRecords.begin() + std::ptrdiff_t(row));
    if (FFiltered) {
        FView.erase(FView.begin() + position);
        for (int& v : FView)
            if (v > int(row)) --v;
    }
    Notify([&](TDataSetObserver& o) { o.RecordsRemoved(*this, position, 1); });
    FCurrent = EnsurePosition(position) ? position : ViewCount() - 1;
    FBof = FEof = ViewCount() == 0;
    CalcCurrent();
    if (wasEditing) Notify([&](TDataSetObserver& o) { o.StateChanged(*this); });
    Notify([&](TDataSetObserver& o) { o.ActiveRecordChanged(*this); });
    Fire(AfterDelete);
    Fire(AfterScroll);
}

void TDataSet::AppendRecord(const QVariantList& values)
{
    Append();
    const int n = std::min(int(values.size()), FFields.Count());
    for (int i = 0; i < n; ++i) {
        TField& f = FFields[i];
        if (f.FDataIndex >= 0) f.SetAsVariant(values[i]);
    }
    Post();
}

// ---- filtering

void TDataSet::SetFiltered(bool value)
{
    if (FFiltered == value) return;
    if (!Active()) {
        FFiltered = value;
        return;
    }
    CheckBrowseMode();
    const std::int64_t current = FCurrent >= 0 ? FRecords[RowOf(FCurrent)].Id : 0;
    TResetScope reset(*this);
    FFiltered = value;
    BuildView();
    int position = PositionOfId(current);
    if (position < 0) position = EnsurePosition(0) ? 0 : -1;
    FCurrent = position;
    FBof = position <= 0;
    FEof = ViewCount() == 0;
    CalcCurrent();
}

void TDataSet::Resync()
{
    if (!Active()) return;
    CheckBrowseMode();
    const std::int64_t current = FCurrent >= 0 ? FRecords[RowOf(FCurrent)].Id : 0;
    TResetScope reset(*this);
    BuildView();
    int position = PositionOfId(current);
    if (position < 0) position = EnsurePosition(0) ? 0 : -1;
    FCurrent = position;
    FBof = position <= 0;
    FEof = ViewCount() == 0;
    CalcCurrent();
}

// ---- TDataSource

TDataSource::~TDataSource()
{
    if (FDataSet) FDataSet->RemoveObserver(this);
}

void TDataSource::SetDataSet(TDataSet* dataset)
{
    if (FDataSet == dataset) return;
    if (FDataSet) FDataSet->RemoveObserver(this);
    FDataSet = dataset;
    if (FDataSet) FDataSet->AddObserver(this);
    if (Enabled && OnStateChange) OnStateChange(*this);
}

TDataSetState TDataSource::State() const
{
    return FDataSet && Enabled ? FDataSet->State() : TDataSetState::dsInactive;
}

void TDataSource::StateChanged(TDataSet&)
{
    if (Enabled && OnStateChange) OnStateChange(*this);
}

void TDataSource::DataSetReset(TDataSet&)
{
    if (Enabled && OnDataChange) OnDataChange(*this, nullptr);
}

void TDataSource::ActiveRecordChanged(TDataSet&)
{
    if (Enabled && OnDataChange) OnDataChange(*this, nullptr);
}

void TDataSource::RecordChanged(TDataSet&, int) {}

void TDataSource::FieldChanged(TDataSet&, TField& field)
{
    if (Enabled && OnDataChange) OnDataChange(*this, &field);
}

} // namespace platform::data
