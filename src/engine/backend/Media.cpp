/*
 * Decodes sounds and movies with FFmpeg. A Decoder opens one stream of a file and hands out its
 * frames in order. decodeSound() runs through all of them at once and resamples them to 16-bit
 * stereo, whereas a movie is decoded as it is drawn: frameAt() only notes which frame is wanted,
 * and reducedBy() catches up with it. The movie's sound is played by the Audio it was opened with.
 */
#include "engine/backend/Media.h"

#include "engine/Log.h"
#include "engine/backend/Handle.h"
#include "engine/backend/Picture.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libswresample/swresample.h>
#include <libswscale/swscale.h>
}

#include <algorithm>
#include <array>
#include <mutex>

namespace engine {
namespace {

using Frame = Handle<AVFrame, av_frame_free>;

/// In seconds. The longest tune of the game lasts a minute and a half; a longer sound would only cost memory, at some
/// ten megabytes a minute.
constexpr double LONGEST_SOUND = 300;
/// Four times the game's movies. Each frame is held whole, at four bytes a pixel.
constexpr std::int64_t LARGEST_FRAME = 2048 * 2048;

/// Reads the frames of one stream of a file, in order.
class Decoder {
public:
    static std::optional<Decoder> open(const std::string& path, AVMediaType type) {
        static std::once_flag silenced;
        std::call_once(silenced, av_log_set_level, AV_LOG_QUIET);

        AVFormatContext* file = nullptr;
        // The prefix has the rest taken as a file's path, even if it holds a colon and looks like
        // another protocol.
        if (avformat_open_input(&file, ("file:" + path).c_str(), nullptr, nullptr) < 0) {
            return std::nullopt;
        }
        Decoder decoder;
        // Owned from here on, so each early return closes the file.
        decoder.file_.reset(file);
        const AVCodec* codec = nullptr;
        const int index =
            avformat_find_stream_info(file, nullptr) < 0 ? -1 : av_find_best_stream(file, type, -1, -1, &codec, 0);
        if (index < 0) {
            return std::nullopt;
        }
        decoder.stream_ = file->streams[index];
        // Multiplied in 64 bits. 1920 by 1080 is 2,073,600 and passes; 4096 by 2160 is 8,847,360
        // and is refused.
        if (const auto* stated = decoder.stream_->codecpar;
            std::int64_t{stated->width} * stated->height > LARGEST_FRAME) {
            logError("Refused %s: its frames of %d by %d pixels are too large", path.c_str(), stated->width,
                     stated->height);
            return std::nullopt;
        }
        decoder.codec_.reset(avcodec_alloc_context3(codec));
        // Lets the decoder relate the packets' timestamps to samples, as when it trims padding.
        decoder.codec_->pkt_timebase = decoder.stream_->time_base;
        // Also for a frame that grows after the first.
        decoder.codec_->max_pixels = LARGEST_FRAME;
        if (avcodec_parameters_to_context(decoder.codec_.get(), decoder.stream_->codecpar) < 0 ||
            avcodec_open2(decoder.codec_.get(), codec, nullptr) < 0) {
            return std::nullopt;
        }
        return decoder;
    }

    AVCodecContext& codec() const { return *codec_; }
    double framesPerSecond() const { return av_q2d(av_guess_frame_rate(file_.get(), stream_, nullptr)); }

    /// In seconds, when the file states it.
    std::optional<double> duration() const {
        // A length guessed from the bit rate is not good enough to cut a sound by, so it counts as
        // unknown.
        if (stream_->duration <= 0 || file_->duration_estimation_method == AVFMT_DURATION_FROM_BITRATE) {
            return std::nullopt;
        }
        return static_cast<double>(stream_->duration) * av_q2d(stream_->time_base);
    }

    /// Null at the end.
    Frame next() {
        Frame frame(av_frame_alloc());
        int status = 0;
        // The decoder asks for more input this way. One packet may give no frame or several, so
        // packets are sent only when it asks.
        while ((status = avcodec_receive_frame(codec_.get(), frame.get())) == AVERROR(EAGAIN)) {
            const Handle<AVPacket, av_packet_free> packet(av_packet_alloc());
            if (av_read_frame(file_.get(), packet.get()) < 0) {
                // An empty packet at the file's end makes the decoder give up the frames it still
                // holds, after which it reports the end and the loop stops.
                avcodec_send_packet(codec_.get(), nullptr);
            } else if (packet->stream_index == stream_->index) {
                avcodec_send_packet(codec_.get(), packet.get());
            }
        }
        // An error while decoding ends the stream just as its end does.
        return status == 0 ? std::move(frame) : nullptr;
    }

private:
    Handle<AVFormatContext, avformat_close_input> file_;
    Handle<AVCodecContext, avcodec_free_context> codec_;
    AVStream* stream_ = nullptr;
};

/// Decodes only when it is drawn, so a movie that nobody watches costs nothing.
class MoviePicture : public Picture {
public:
    explicit MoviePicture(Decoder decoder) : decoder_(std::move(decoder)) {
        *pixels_ = {.width = decoder_.codec().width, .height = decoder_.codec().height, .opaque = true};
        // Opaque black, shown until a frame has been decoded.
        pixels_->data.resize(static_cast<std::size_t>(pixels_->width) * pixels_->height, 0xff000000);
    }

    /// Gives the number of the frame.
    int seek(float seconds) { return wanted_ = static_cast<int>(seconds * decoder_.framesPerSecond()); }

    Size pixels() const override { return {static_cast<float>(pixels_->width), static_cast<float>(pixels_->height)}; }

    Ref<Pixels> reducedBy(float /*factor*/) override {
        Frame latest;
        // Frames build on earlier ones, so none can be left out: with 3 decoded and number 5
        // wanted, it decodes 3, 4 and 5, but converts only the last. After the end, or for an
        // earlier frame, the picture stays as it is.
        for (; decoded_ <= wanted_; ++decoded_) {
            if (auto frame = decoder_.next()) {
                latest = std::move(frame);
            }
        }
        if (latest) {
            convert(*latest);
        }
        return pixels_;
    }

private:
    void convert(const AVFrame& frame) {
        // The call either returns the old context or frees it and makes a new one, so the handle
        // has to let go of it first.
        scaler_.reset(sws_getCachedContext(scaler_.release(), frame.width, frame.height,
                                           static_cast<AVPixelFormat>(frame.format), pixels_->width, pixels_->height,
                                           AV_PIX_FMT_RGB32, SWS_BILINEAR, nullptr, nullptr, nullptr));
        if (!scaler_) {
            return;
        }
        // The converter works in blocks, and may write past the last row.
        constexpr std::size_t SLACK = 64;
        // The data is thus longer than width times height; the extra 64 pixels are no part of the
        // picture.
        pixels_->data.resize(static_cast<std::size_t>(pixels_->width) * pixels_->height + SLACK);
        // Taken after resizing, which may move the data.
        const std::array<std::uint8_t*, 4> planes{reinterpret_cast<std::uint8_t*>(pixels_->data.data())};
        const std::array<int, 4> strides{pixels_->width * 4};
        sws_scale(scaler_.get(), frame.data, frame.linesize, 0, frame.height, planes.data(), strides.data());
    }

    Decoder decoder_;
    Handle<SwsContext, sws_freeContext> scaler_;
    Ref<Pixels> pixels_ = std::make_shared<Pixels>();
    int wanted_ = 0;
    int decoded_ = 0;
};

class MovieFile : public Movie {
public:
    // Starts the sound at once, and the destructor stops it. The picture is shared, so a frame
    // that was handed out may outlive the movie.
    MovieFile(Decoder decoder, const std::string& path, Audio& audio)
        : picture_(std::make_shared<MoviePicture>(std::move(decoder))), audio_(audio),
          sound_(audio.play(path, false, 1)) {}
    ~MovieFile() override { audio_.stop(sound_); }

    Movie::Frame frameAt(float seconds) override { return {picture_, picture_->seek(seconds)}; }

private:
    Ref<MoviePicture> picture_;
    Audio& audio_;
    int sound_;
};

} // namespace

// Gives left and right samples in turn, or nothing when the file cannot be read, has no sound or
// lasts too long.
std::vector<std::int16_t> decodeSound(const std::string& path, int sampleRate) {
    constexpr std::size_t CHANNELS = 2;
    auto decoder = Decoder::open(path, AVMEDIA_TYPE_AUDIO);
    if (!decoder) {
        return {};
    }
    AVChannelLayout stereo;
    av_channel_layout_default(&stereo, CHANNELS);
    auto& codec = decoder->codec();
    const int sourceChannels = codec.ch_layout.nb_channels;
    SwrContext* created = nullptr;
    swr_alloc_set_opts2(&created, &stereo, AV_SAMPLE_FMT_S16, sampleRate, &codec.ch_layout, codec.sample_fmt,
                        codec.sample_rate, 0, nullptr);
    const Handle<SwrContext, swr_free> resampler(created);
    if (!resampler || swr_init(resampler.get()) < 0) {
        return {};
    }

    const auto refuse = [&] {
        logError("Refused %s: it lasts longer than %.0f seconds", path.c_str(), LONGEST_SOUND);
        return std::vector<std::int16_t>{};
    };
    // A stated length is checked first, before any memory is reserved or a frame decoded.
    if (decoder->duration().value_or(0) > LONGEST_SOUND) {
        return refuse();
    }
    // Room for all of it and its padding, since growing would hold a long tune twice.
    std::vector<std::int16_t> samples;
    // For 90 seconds at 44,100 Hz this is 3,977,820 pairs, so 7,955,640 numbers.
    samples.reserve(std::lround((decoder->duration().value_or(0) + 0.2) * sampleRate) * CHANNELS);
    const auto append = [&](std::uint8_t** input, int count) {
        // An upper bound, as the resampler may hold samples back. The vector grows by it and is
        // then cut to what was really made.
        const int room = std::max(0, swr_get_out_samples(resampler.get(), count));
        const auto used = samples.size();
        samples.resize(used + room * CHANNELS);
        auto* output = reinterpret_cast<std::uint8_t*>(samples.data() + used);
        const int made = swr_convert(resampler.get(), &output, room, const_cast<const std::uint8_t**>(input), count);
        samples.resize(used + std::max(0, made) * CHANNELS);
    };
    // Also what is skipped counts, and a file need not state its length, nor state it truly.
    double decoded = 0;
    while (const auto frame = decoder->next()) {
        // 1024 samples at 48,000 Hz add some 0.021 seconds. The lower bound of 1 avoids dividing
        // by zero.
        decoded += static_cast<double>(frame->nb_samples) / std::max(1, frame->sample_rate);
        if (decoded > LONGEST_SOUND) {
            return refuse();
        }
        // The resampler was set up for this number of channels and would read planes that another
        // frame does not have.
        if (frame->ch_layout.nb_channels == sourceChannels) {
            append(frame->extended_data, frame->nb_samples);
        }
    }
    // No input makes the resampler give out what it still holds.
    append(nullptr, 0);
    if (const auto seconds = decoder->duration()) {
        // Cuts off padding after the stated end: 2 seconds at 44,100 Hz keep at most 176,400
        // numbers. A shorter sound is not lengthened.
        samples.resize(std::min(samples.size(), std::lround(*seconds * sampleRate) * CHANNELS));
    }
    return samples;
}

std::unique_ptr<Movie> openMovieFile(const std::string& path, Audio& audio) {
    auto decoder = Decoder::open(path, AVMEDIA_TYPE_VIDEO);
    // Without a size there would be no picture to convert into.
    if (!decoder || decoder->codec().width <= 0) {
        return nullptr;
    }
    return std::make_unique<MovieFile>(std::move(*decoder), path, audio);
}

} // namespace engine
