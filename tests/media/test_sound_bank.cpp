// The sounds carried in the program: every ID the game plays, each a wave that decodes,
// and a decoder that reads the three encodings of the game's waves.
#include "media/SoundIds.h"
#include "media/Sounds.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>
#include <cmath>
#include <sndfile.h>

namespace {

// Every sound ID some screen plays.
const int kPlayedIds[] = {
    2, 3, 4, 5, 6, 7, 8, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 22, 23, 24, 25, 26, 27, 28, 30, 31,
    33, 34, 36, 37, 38, 39, 42, 43, 45, 49, 100, 101, 103, 104, 105, 106, 107, 108, 109, 110, 112, 113,
    114, 115, 117, 118, 119, 122, 123, 124, 125, 126, 128, 130, 131, 132, 133, 134, 137, 138, 139, 140,
    141, 142, 144, 1024, 1026, 1027, 1033, 1035, 1036, 1081, 1084, 1085, 1086, 1088, 1089, 1090, 1091,
    1092, 1093, 1094, 1095, 1096, 1097, 1112, 1181, 1358, 1359, 1360, 1361, 1363, 1365, 1367, 1369, 1371,
    1373, 1375, 1376, 1377, 1379, 1381, 1382, 1383, 1385, 1387, 1389, 1391, 1393, 1394, 1395, 1396, 1400,
    1402};

// Sounds that restart at every mouse move or ship step: long ones would never be heard whole.
const int kRestartedIds[] = {1400, 144, 3, 4, 14, 42, 1035};

// The strongest tone's frequency, from its swings across zero; the band around zero keeps
// coding noise from counting as swings.
double frequencyOf(const media::DecodedSound& d)
{
    // Samples are read as interleaved signed 16-bit values whatever the wave's own encoding, and i
    // * channels picks the first channel of each frame. The first sample is read before the loop,
    // so the sound must hold at least one frame.
    const auto* s = reinterpret_cast<const qint16*>(d.pcm.constData());
    int swings = 0;
    bool high = s[0] > 0;
    for (qint64 i = 1; i < d.frames(); ++i) {
        int v = s[i * d.channels];
        if (high && v < -3000) high = false, ++swings;
        else if (!high && v > 3000) high = true, ++swings;
    }
    // Each cycle swings twice, so 440 Hz over one second gives about 880 swings, and 880 / 2 / 1.0
    // = 440. The test tone peaks near 16384, far outside the 3000 band, so both halves of a cycle
    // count.
    return swings / 2.0 / d.seconds();
}

// Returns the bytes of a whole wave file made by libsndfile, or an empty array when the library
// refuses the combination of format, rate and channels. The caller's RIFF check turns that empty
// result into a test failure.
QByteArray writeSine(const QString& path, int format, int rate, int channels, bool withText)
{
    SF_INFO info{};
    info.samplerate = rate;
    info.channels = channels;
    info.format = format;
    SNDFILE* f = sf_open(QFile::encodeName(path).constData(), SFM_WRITE, &info);
    if (!f) return {};
    // The text is set before any audio is written, so it can go ahead of the samples, and the
    // decoder has to step over it to find them.
    if (withText) sf_set_string(f, SF_STR_COMMENT, "Vessa: texto que o jogo ignora");
    std::vector<float> frames(size_t(rate) * channels);  // one second of 440 Hz
    for (int i = 0; i < rate; ++i)
        for (int c = 0; c < channels; ++c) frames[size_t(i) * channels + c] = float(0.5 * std::sin(2 * M_PI * 440 * i / rate));
    // The count is in frames, not samples: with two channels the vector holds 2 * rate floats, and
    // rate frames are still one second.
    sf_writef_float(f, frames.data(), rate);
    // Closing completes the header sizes and flushes the last codec block, so the file must not be
    // read back before this.
    sf_close(f);
    QFile file(path);
    file.open(QIODevice::ReadOnly);
    return file.readAll();
}

}  // namespace

class TestSoundBank : public QObject {
    Q_OBJECT

private slots:
    void everyPlayedIdIsAWaveThatDecodes()
    {
        // Problems are gathered instead of failing at the first, so one run names each bad ID. The
        // else-if chain below reports one problem per sound, and tests d before using it.
        QStringList problems;
        for (int id : kPlayedIds) {
            QByteArray bytes = media::soundBytes(id);
            if (!bytes.startsWith("RIFF") || bytes.mid(8, 4) != "WAVE") {
                problems << QString("%1: not a wave").arg(id);
                continue;
            }
            auto d = media::decodeSound(bytes);
            if (!d) problems << QString("%1: does not decode").arg(id);
            else if (d->seconds() < 0.02 || d->seconds() > 40) problems << QString("%1: %2 s").arg(id).arg(d->seconds());
            else if (media::soundInfo(id).what.isEmpty()) problems << QString("%1: says nothing of what it signals").arg(id);
        }
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join("; ")));
        // The loop shows that each listed ID is in the bank; the equal count shows that the bank
        // holds no others, as long as neither list repeats an ID. Adding a sound therefore means
        // adding it to kPlayedIds too.
        QCOMPARE(media::soundIds().size(), qsizetype(std::size(kPlayedIds)));
    }

    void noTwoSoundsAreTheSame()
    {
        // Keyed by the decoded samples, not the file bytes, so two waves that differ only in
        // header or encoding parameters still count as repeats when they decode alike.
        QHash<QByteArray, int> seen;
        for (int id : media::soundIds()) {
            QByteArray pcm = media::decodeSound(media::soundBytes(id))->pcm;
            QVERIFY2(!seen.contains(pcm), qPrintable(QString("%1 repeats %2").arg(id).arg(seen.value(pcm))));
            seen.insert(pcm, id);
        }
    }

    void namedSoundsCarryTheirNames_data()
    {
        QTest::addColumn<int>("id");
        QTest::addColumn<QString>("name");
        const std::pair<int, const char*> named[] = {
            {media::SomSeleccao, "SomSeleccao"}, {media::SomFechaPainel, "SomFechaPainel"},
            {media::SomClique, "SomClique"}, {media::SomFimContacto, "SomFimContacto"},
            {media::SomPropulsores, "SomPropulsores"}, {media::SomComunicacao, "SomComunicacao"},
            {media::SomAbreEcra, "SomAbreEcra"}, {media::SomBotao, "SomBotao"}, {media::SomMenu, "SomMenu"},
            {media::SomAccao, "SomAccao"}, {media::SomEntrega, "SomEntrega"}, {media::SomRecusa, "SomRecusa"},
            {media::SomEntraReparacao, "SomEntraReparacao"}, {media::SomEntraTripulacao, "SomEntraTripulacao"},
            {media::SomAlarme, "SomAlarme"}, {media::SomRadiactividade, "SomRadiactividade"},
            {media::SomPainelNave, "SomPainelNave"}, {media::SomTrava, "SomTrava"},
            {media::SomAbrePainel, "SomAbrePainel"}, {media::SomModulo, "SomModulo"},
            {media::SomMusica, "SomMusica"}, {media::SomNaveCmd2, "SomNaveCmd2"},
            {media::SomUsoArtefacto, "SomUsoArtefacto"}, {media::SomDeteccao, "SomDeteccao"},
            {media::SomSector, "SomSector"}, {media::SomVerifica, "SomVerifica"}, {media::SomLista, "SomLista"},
            {1088, "SonsZona"}, {1096, "SonsZona"}, {1358, "SonsAstrais"}, {1391, "SonsAstrais"}};
        for (auto [id, name] : named) QTest::newRow(name) << id << QString(name);
    }
    void namedSoundsCarryTheirNames()
    {
        QFETCH(int, id);
        QFETCH(QString, name);
        QCOMPARE(media::soundInfo(id).name, name);
    }

    void soundsFitHowTheyArePlayed()
    {
        for (int id : kRestartedIds)
            QVERIFY2(media::decodeSound(media::soundBytes(id))->seconds() <= 0.5, qPrintable(QString::number(id)));
        // The library repeats its music every 40 s.
        QVERIFY(media::decodeSound(media::soundBytes(media::SomMusica))->seconds() > 10);
        // Vessa's lines are speech, in the speech codec.
        for (int id : {100, 101, 128, 123, 124, 125, 1084, 1085}) {
            // The format is what the bank's own description says; the line below decodes the bytes
            // themselves.
            QCOMPARE(media::soundInfo(id).format, QString("gsm"));
            QVERIFY(media::decodeSound(media::soundBytes(id))->seconds() > 1.0);
        }
    }

    void decodesTheThreeEncodings_data()
    {
        QTest::addColumn<int>("format");
        QTest::addColumn<int>("rate");
        QTest::addColumn<int>("channels");
        QTest::addColumn<bool>("withText");
        QTest::newRow("PCM 16-bit mono") << (SF_FORMAT_WAV | SF_FORMAT_PCM_16) << 22050 << 1 << false;
        // 8-bit waves store unsigned samples centred on 128. Unless the decoder moves them around
        // zero, frequencyOf never sees a value below -3000 and counts almost no swings.
        QTest::newRow("PCM 8-bit at 4722 Hz") << (SF_FORMAT_WAV | SF_FORMAT_PCM_U8) << 4722 << 1 << false;
        QTest::newRow("PCM 16-bit stereo 44100 with a text chunk") << (SF_FORMAT_WAV | SF_FORMAT_PCM_16) << 44100 << 2 << true;
        QTest::newRow("Microsoft ADPCM") << (SF_FORMAT_WAV | SF_FORMAT_MS_ADPCM) << 22050 << 1 << false;
        QTest::newRow("Microsoft ADPCM stereo") << (SF_FORMAT_WAV | SF_FORMAT_MS_ADPCM) << 11025 << 2 << false;
        QTest::newRow("GSM 6.10") << (SF_FORMAT_WAV | SF_FORMAT_GSM610) << 8000 << 1 << false;
    }
    void decodesTheThreeEncodings()
    {
        QFETCH(int, format);
        QFETCH(int, rate);
        QFETCH(int, channels);
        QFETCH(bool, withText);
        QTemporaryDir dir;
        QByteArray bytes = writeSine(dir.filePath("x.wav"), format, rate, channels, withText);
        QVERIFY(bytes.startsWith("RIFF"));
        auto d = media::decodeSound(bytes);
        QVERIFY(d);
        QCOMPARE(d->sampleRate, rate);
        QCOMPARE(d->channels, channels);
        QVERIFY2(std::abs(d->seconds() - 1.0) < 0.05, qPrintable(QString::number(d->seconds())));
        // The frequency is divided by the length, so this is stricter than the length check above:
        // 0.04 s of added silence passes there but gives 440 / 1.04 = 423 here, 17 Hz off.
        QVERIFY2(std::abs(frequencyOf(*d) - 440) < 15, qPrintable(QString::number(frequencyOf(*d))));
    }

    void damagedBytesDoNotDecode()
    {
        QTemporaryDir dir;
        QByteArray good = writeSine(dir.filePath("x.wav"), SF_FORMAT_WAV | SF_FORMAT_PCM_16, 8000, 1, false);
        QVERIFY(!media::decodeSound(QByteArray()));
        QVERIFY(!media::decodeSound("not a sound at all, just words"));
        // Thirty bytes end inside the format chunk, whose 16 bytes of content start at offset 20,
        // so the rate and layout of the samples are not fully described.
        QVERIFY(!media::decodeSound(good.left(30)));
        // A wave cut short plays what it holds.
        auto cut = media::decodeSound(good.left(good.size() / 2));
        // The header still announces all 8000 samples, 16000 bytes, so the decoder must go by the
        // bytes present. Half of a 16044-byte file less 44 of header leaves 3989 samples, about
        // 0.499 s.
        QVERIFY(cut);
        QVERIFY(cut->seconds() > 0.4 && cut->seconds() < 0.6);
    }
};

QTEST_GUILESS_MAIN(TestSoundBank)
#include "test_sound_bank.moc"
