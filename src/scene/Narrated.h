#pragma once

/// An opening, as the narration window sees it: pictures that turn with the pages.
class Narrated {
public:
    virtual ~Narrated() = default;

    /// The picture on screen, from 0.
    virtual int pictureCounter() const = 0;
    virtual void nextScene() = 0;
    virtual void close() = 0;
};
