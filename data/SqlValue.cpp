/*
 * Moves values between QVariant and SQLite columns, with the column's kind choosing the form. On
 * the way in, toStored turns a value into null, qlonglong, QString or QByteArray, and bindStored
 * picks the SQLite type from that result. On the way out, readColumn gives back those same types.
 */
#include "data/SqlValue.h"
#include <QBuffer>
#include <QImage>
#include <QPixmap>
#include <sqlite3.h>
#include <cmath>

namespace data {

namespace {

// The comparison is made in double, before the cast, because casting a double beyond the integer's
// range is undefined. NaN becomes null; 2.5 gives 2 and 3.5 gives 4.
QVariant saturated(const Column& c, double d) {
    if (std::isnan(d)) return QVariant();
    const double r = std::nearbyint(d);  // the default rounding mode sends halves to the even neighbour
    if (r <= double(minOf(c.kind))) return qlonglong(minOf(c.kind));
    if (r >= double(maxOf(c.kind))) return qlonglong(maxOf(c.kind));
    return qlonglong(r);
}

// Whole numbers are clamped as integers, since a double would lose exact values above 2^53.
QVariant saturated(const Column& c, qlonglong v) {
    return qlonglong(std::clamp<int64_t>(v, minOf(c.kind), maxOf(c.kind)));
}

// A null image gives an empty array, not a null one, so a zero-length blob is bound instead of
// NULL.
QByteArray png(const QImage& img) {
    if (img.isNull()) return QByteArray("");
    QByteArray bytes;
    QBuffer buf(&bytes);
    buf.open(QIODevice::WriteOnly);
    img.save(&buf, "PNG");
    return bytes;
}

}  // namespace

// A null QVariant inside the optional is a success that stores NULL; nullopt alone means refusal,
// so callers must test the optional first.
std::optional<QVariant> toStored(const Column& c, const QVariant& v, QString* error) {
    if (!v.isValid() || v.isNull()) return QVariant();
    if (isInteger(c.kind)) {
        switch (v.typeId()) {
        // True is -1, as in Visual Basic.
        case QMetaType::Bool: return saturated(c, qlonglong(v.toBool() ? -1 : 0));
        case QMetaType::Int:
        case QMetaType::Short:
        case QMetaType::Char:
        case QMetaType::SChar:
        case QMetaType::UChar:
        case QMetaType::UShort:
        case QMetaType::UInt:
        case QMetaType::Long:
        case QMetaType::LongLong: return saturated(c, v.toLongLong());
        case QMetaType::ULong:
        // Capped before the cast: a larger unsigned value would turn negative and land at the low
        // end of the range.
        case QMetaType::ULongLong: return saturated(c, qlonglong(std::min<qulonglong>(v.toULongLong(), INT64_MAX)));
        case QMetaType::Double:
        case QMetaType::Float: return saturated(c, v.toDouble());
        default: break;
        }
        const QString s = v.toString().trimmed();
        if (s.isEmpty()) return QVariant();
        bool ok = false;
        const double d = s.toDouble(&ok);
        if (!ok) {
            if (error) *error = QStringLiteral("\"%1\" não é um número para %2").arg(s, c.name);
            return std::nullopt;
        }
        return saturated(c, d);
    }
    if (c.kind == Kind::Picture) {
        switch (v.typeId()) {
        case QMetaType::QByteArray: return v;
        case QMetaType::QPixmap: return png(v.value<QPixmap>().toImage());
        case QMetaType::QImage: return png(v.value<QImage>());
        default:
            if (error) *error = QStringLiteral("%1 guarda imagens").arg(c.name);
            return std::nullopt;
        }
    }
    // Fifteen digits hide binary rounding noise: 0.1 + 0.2 is written "0.3".
    if (v.typeId() == QMetaType::Double || v.typeId() == QMetaType::Float)
        return QString::number(v.toDouble(), 'g', 15);
    return v.toString();
}

// Parameters count from 1. An integer must arrive as qlonglong, since other number types would be
// bound as text. SQLITE_TRANSIENT makes SQLite copy the bytes, which die with the local array.
int bindStored(sqlite3_stmt* st, int param, const QVariant& stored) {
    if (stored.isNull()) return sqlite3_bind_null(st, param);
    switch (stored.typeId()) {
    case QMetaType::LongLong: return sqlite3_bind_int64(st, param, stored.toLongLong());
    case QMetaType::QByteArray: {
        const QByteArray b = stored.toByteArray();
        return sqlite3_bind_blob64(st, param, b.constData(), sqlite3_uint64(b.size()), SQLITE_TRANSIENT);
    }
    default: {
        const QByteArray u = stored.toString().toUtf8();
        return sqlite3_bind_text64(st, param, u.constData(), sqlite3_uint64(u.size()), SQLITE_TRANSIENT, SQLITE_UTF8);
    }
    }
}

QVariant readColumn(sqlite3_stmt* st, int i, Kind k) {
    const int type = sqlite3_column_type(st, i);
    if (type == SQLITE_NULL) return QVariant();
    if (isInteger(k)) return qlonglong(sqlite3_column_int64(st, i));
    if (k == Kind::Picture) {
        const void* p = sqlite3_column_blob(st, i);
        return QByteArray(static_cast<const char*>(p), sqlite3_column_bytes(st, i));
    }
    // The text is fetched before its length, because fetching may convert the value and change the
    // byte count.
    const auto* t = reinterpret_cast<const char*>(sqlite3_column_text(st, i));
    return QString::fromUtf8(t, sqlite3_column_bytes(st, i));
}

QByteArray quoted(const QString& name) {
    QByteArray q = name.toUtf8();
    q.replace('"', "\"\"");
    return '"' + q + '"';
}

}  // namespace data
